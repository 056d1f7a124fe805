/*
 * Builds the "How these figures are worked out" paragraphs for the NVR, Hybrid and DVR pages. Each
 * page function finds the first ticked channel among the rows that have a text in result.rowTexts.
 * It restates that channel's Data/Hour step by step with the same rate functions and constants the
 * estimate uses. It then appends one paragraph each for the allowance, the units and the usable
 * share of the disk. Every number is made into a literal Phrase through Words, in the input's
 * decimal separator, and filled into a translatable sentence at its %n placeholders. The NVR and
 * Hybrid pages share networkParagraphs; the DVR page counts its allowance over CH01 to CH04 only.
 */
#include "estimate/Working.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/NetworkStreams.h"
#include "estimate/NumberFormat.h"
#include "estimate/ReportCaptions.h"
#include "estimate/ReportTotals.h"
#include "estimate/Units.h"

#include <cstddef>
#include <optional>
#include <string>

namespace rp {

namespace {

// Every number, channel name and user-chosen text filled into a sentence goes through here, so
// only the sentence around it is a translation source.
Phrase literal(std::string text)
{
    return Phrase::literal(std::move(text));
}

// Whole values in plain digits: std::to_string of an integer has no separator or decimals, so it
// needs no Words.
Phrase count(long long value)
{
    return literal(std::to_string(value));
}

// Writes numbers the way the report does, in the user's decimal separator.
class Words
{
public:
    explicit Words(std::string separator)
        : m_separator(std::move(separator))
    { }

    const std::string &separator() const { return m_separator; }

    // Always exactly three decimals, like the report's GB figures, so a figure in a sentence reads
    // the same as on its line.
    Phrase gb(double value) const
    {
        return literal(formatFloat(value, NumberPattern::ThreeDecimals, m_separator));
    }

    // Up to three decimals, without trailing zeros: "2", "1.5", "2796202.667".
    Phrase plain(double value) const
    {
        std::string text = formatFloat(value, NumberPattern::ThreeDecimals, m_separator);
        // The separator may be longer than one character, so the trimming below measures from its
        // position and size, not from a single char.
        const std::size_t at = text.find(m_separator);
        if (at == std::string::npos)
            return literal(text);
        // Only zeros after the separator are removed, so "1.500" becomes "1.5" and "10.000"
        // becomes "10."; the zeros of the whole part are never reached.
        while (text.size() > at + m_separator.size() && text.back() == '0')
            text.pop_back();
        // When every decimal was zero, the bare separator is dropped as well, so "2.000" ends as
        // "2".
        if (text.size() == at + m_separator.size())
            text.resize(at);
        return literal(text);
    }

private:
    std::string m_separator;
};

// The first ticked channel among those taking part, or none.
template <typename Rows>
std::optional<std::size_t> firstTicked(const Rows &rows, std::size_t taking)
{
    // Bounded by both taking and rows.size(), so a taking larger than the rows given cannot index
    // past them.
    for (std::size_t i = 0; i < taking && i < rows.size(); ++i) {
        if (rows[i].enabled)
            return i;
    }
    return std::nullopt;
}

Phrase noChannelTicked()
{
    return RP_TRANSLATE_NOOP("Working", "No channel is ticked, so no channel writes anything.");
}

// "CH01's Data/Hour is these together: 1.095 GB/h."
Phrase channelTotal(const Phrase &name, const std::string &figure)
{
    // The figure is the row's own text from the result, not worked out again, so the sentence
    // repeats exactly what the table shows for that channel.
    return {RP_TRANSLATE_NOOP("Working", "%1's Data/Hour is these together: %2 GB/h."),
            {name, literal(figure)}};
}

// Its sub stream's or mobile stream's share, or that it is not recorded.
Phrase subStreamSentence(const Words &words, bool recorded, int kbps)
{
    // kbit/s times 1000 gives bit/s before GBPerHour, the same conversion
    // ChannelAllowanceGBPerHour uses.
    if (!recorded)
        return RP_TRANSLATE_NOOP("Working", "Its sub stream is not recorded.");
    return {RP_TRANSLATE_NOOP("Working", "Its sub stream, %1 kbit/s, adds %2 GB/h."),
            {count(kbps), words.gb(GBPerHour(1000.0 * kbps))}};
}

Phrase mobileStreamSentence(const Words &words, bool recorded, int kbps)
{
    if (!recorded)
        return RP_TRANSLATE_NOOP("Working", "Its mobile stream is not recorded.");
    return {RP_TRANSLATE_NOOP("Working", "Its mobile stream, %1 kbit/s, adds %2 GB/h."),
            {count(kbps), words.gb(GBPerHour(1000.0 * kbps))}};
}

// %1 is the kbit/s, %2 the counted channels, %3 the GB/h and %4 the cap. All four are always
// passed, though only the capped network sentence names %4.
Paragraph allowanceParagraph(const Words &words, Source sentence, int kbps, int counted,
                             double allowanceGB)
{
    return {{sentence,
             {count(kbps), count(counted), words.gb(allowanceGB), count(CappedAllowanceChannels)}},
            RP_TRANSLATE_NOOP("Working",
                              "It is in no channel's own figure: the line \"Allowance and "
                              "rounding\" shows it, with what the rounding of the channel "
                              "figures leaves.")};
}

// The listed size that shows how a TB counts when the chosen one is not in TB.
constexpr const DiskSize &ExampleDiskSize = DiskSizeItems[7];
// Fails the build if the list's eighth entry stops being exactly 4 TB, since the sentence falls
// back to it as its example.
static_assert(ExampleDiskSize.nominalGB == 4 * GBPerTB);

Paragraph unitsParagraph(const Words &words, std::string_view diskSize)
{
    // The chosen size replaces the example only when it is at least one TB, so a choice below a TB
    // is still explained with the 4 TB entry. %3 is printed through plain, so a whole number of TB
    // shows without decimals.
    const DiskSize *example = &ExampleDiskSize;
    for (const DiskSize &size : DiskSizeItems) {
        if (size.text == diskSize && size.nominalGB >= GBPerTB)
            example = &size;
    }
    return {{RP_TRANSLATE_NOOP("Working",
                               "A GB here is 2^30 bytes (1073741824 bytes, 2^33 bits), so a stream "
                               "of r bit/s writes r x 3600 / 2^33 GB in an hour, and a day is %1 "
                               "hours of it."),
             {words.plain(HoursPerDay)}},
            {RP_TRANSLATE_NOOP("Working", "A listed size in TB counts %1 GB to the TB: \"%2\" is "
                                          "%3 x %1 = %4 GB."),
             {count(GBPerTB), literal(std::string(example->text)),
              words.plain(double(example->nominalGB) / GBPerTB), count(example->nominalGB)}}};
}

Paragraph usableParagraph(const Words &words, std::string_view diskSize,
                          std::optional<double> capacityGB, const ReportTotals &totals)
{
    // The percentage passes through plain, so a whole share shows without decimals.
    const Phrase share = words.plain(UsableDiskShare * 100);
    // Without a capacity the disk-size text named no size, so only the share and that fact are
    // given, with no usable GB.
    if (!capacityGB)
        return {{RP_TRANSLATE_NOOP("Working",
                                   "Full Record Time counts %1 % of the disk's size as usable; "
                                   "the rest is lost to formatting."),
                 {share}},
                {RP_TRANSLATE_NOOP("Working",
                                   "The disk size \"%1\" names no size, so no recording time is "
                                   "given."),
                 {literal(std::string(diskSize))}}};
    // The nominal GB is read again from the text through diskSizeFigure, so it prints as the disk
    // line does: a listed size whole, a typed one to three decimals.
    const Phrase nominal = literal(diskSizeFigure(diskSize, words.separator()).shown.text());
    const Phrase factor = words.plain(UsableDiskShare);
    const Phrase usable = words.gb(*capacityGB);
    // With a capacity present, fullHours is absent only when makeReportTotals saw an hourly total
    // of exactly 0, so the sentence names UnlimitedRecordText as the time.
    if (!totals.fullHours)
        return {{RP_TRANSLATE_NOOP("Working",
                                   "Full Record Time counts %1 % of the disk's size as usable; "
                                   "the rest is lost to formatting: %2 GB x %3 = %4 GB usable."),
                 {share, nominal, factor, usable}},
                {RP_TRANSLATE_NOOP("Working",
                                   "With nothing recorded it never fills, so the time shows %1."),
                 {literal(std::string(UnlimitedRecordText))}}};
    // The totals' own texts are reused rather than formatted again, so the hours, days and total
    // per hour match the report's lines character for character.
    return {
        {RP_TRANSLATE_NOOP("Working",
                           "Full Record Time counts %1 % of the disk's size as usable; the "
                           "rest is lost to formatting: %2 GB x %3 = %4 GB usable, which at "
                           "%5 GB/h lasts %6 hours, that is %7 days of %8 hours."),
         {share, nominal, factor, usable, literal(totals.totalHourText),
          literal(totals.fullHoursText), literal(totals.fullDaysText), words.plain(HoursPerDay)}}};
}

// The network pages' paragraphs after the channel's: the allowance (for at
// most a few channels on a model with the lighter sub stream), the units and
// the usable share.
template <typename Input, typename Result>
std::vector<Paragraph> networkParagraphs(const Words &words, Paragraph channel, const Input &input,
                                         const Result &result, const NetworkStreams &streams,
                                         std::string_view diskSize)
{
    // Counts ticked rows only among those with a text in result.rowTexts, the same bound
    // firstTicked uses, so rows beyond the channel count are left out.
    int enabled = 0;
    for (std::size_t i = 0; i < result.rowTexts.size() && i < input.rows.size(); ++i)
        enabled += input.rows[i].enabled ? 1 : 0;
    // With the lighter sub stream the count stops at CappedAllowanceChannels; otherwise every
    // ticked channel counts.
    const int counted = input.lightSubStream ? std::min(enabled, CappedAllowanceChannels) : enabled;
    const Source sentence =
        input.lightSubStream
            ? RP_TRANSLATE_NOOP("Working",
                                "The total per hour adds an allowance of %1 kbit/s for each "
                                "ticked channel (on this model for at most %4 channels): %2 x %1 "
                                "kbit/s = %3 GB/h.")
            : RP_TRANSLATE_NOOP("Working",
                                "The total per hour adds an allowance of %1 kbit/s for each "
                                "ticked channel: %2 x %1 kbit/s = %3 GB/h.");
    // %3 is streams.allowance as networkStreams worked it out, while %2 is the count made here;
    // the two come from separate computations over the same rows.
    return {std::move(channel),
            allowanceParagraph(words, sentence, NetworkAllowanceKbps, counted, streams.allowance),
            unitsParagraph(words, diskSize),
            usableParagraph(words, diskSize, input.capacityGB, result.totals)};
}

} // namespace

std::vector<Paragraph> nvrWorking(const NvrEstimateInput &input, const NvrEstimateResult &result,
                                  std::string_view diskSize)
{
    const Words words(input.decimalSeparator);
    const NetworkStreams streams =
        networkStreams(input.rows, input.channelCount, input.lightSubStream, input.recordSubStream,
                       input.recordMobileStream, NvrMobileStreamKbps);
    // The sub stream's rate follows the same lightSubStream flag that networkStreams receives.
    const int subKbps = input.lightSubStream ? LightSubStreamKbps : SubStreamKbps;

    Paragraph channel{RP_TRANSLATE_NOOP("Working",
                                        "On the NVR page a channel's Data/Hour is its main stream "
                                        "at the bitrate chosen for it, plus its sub stream and "
                                        "its mobile stream when they are recorded.")};
    // The bound is result.rowTexts.size(), so *first is always a valid index into rowTexts for the
    // total sentence below.
    if (const std::optional<std::size_t> first = firstTicked(input.rows, result.rowTexts.size())) {
        const NvrChannelInput &row = input.rows[*first];
        // Channels are named from 1, so index 0 is captioned as the first channel.
        const Phrase name = literal(channelCaption(int(*first) + 1));
        // The bitrate text is read with the input's decimal separator. Example: a main stream of 2
        // Mbit/s is 2000000 bit/s, and 2000000 x 3600 / 2^33 gives 0.838 GB/h.
        const double mbps = NVRChannelMbps(row.bitrateText, input.decimalSeparator);
        const double bits = mbps * BitsPerMbit;
        channel.push_back(
            {RP_TRANSLATE_NOOP("Working", "%1's \"%2\" is %3 Mbit/s: %4 bit/s x 3600 s / 2^33 "
                                          "bit per GB = %5 GB/h."),
             {name, literal(row.bitrateText), words.plain(mbps), words.plain(bits),
              words.gb(GBPerHour(bits))}});
        // The sub stream sentence comes before the mobile one, in the order the page's opening
        // sentence lists them.
        channel.push_back(subStreamSentence(words, input.recordSubStream, subKbps));
        channel.push_back(
            mobileStreamSentence(words, input.recordMobileStream, NvrMobileStreamKbps));
        channel.push_back(channelTotal(name, result.rowTexts[*first]));
    } else {
        channel.push_back(noChannelTicked());
    }

    return networkParagraphs(words, std::move(channel), input, result, streams, diskSize);
}

std::vector<Paragraph> hybridWorking(const HybridEstimateInput &input,
                                     const HybridEstimateResult &result, std::string_view diskSize)
{
    const Words words(input.decimalSeparator);
    const NetworkStreams streams =
        networkStreams(input.rows, input.channelCount, input.lightSubStream, input.recordSubStream,
                       input.recordMobileStream, HybridMobileStreamKbps);
    const int subKbps = input.lightSubStream ? LightSubStreamKbps : SubStreamKbps;

    Paragraph channel{RP_TRANSLATE_NOOP(
        "Working", "On the Hybrid page a channel's Data/Hour is its camera's stream at the "
                   "quality chosen for it, plus the mobile stream when it is recorded; an IP "
                   "camera adds its sub stream when that is recorded, an analog camera has none.")};
    if (const std::optional<std::size_t> first = firstTicked(input.rows, result.rowTexts.size())) {
        const HybridChannelInput &row = input.rows[*first];
        const Phrase name = literal(channelCaption(int(*first) + 1));
        // Any camera type other than the two constants records nothing. Such a channel gets only
        // that sentence: no stream sentences and no total.
        const bool analog = row.cameraType == AnalogCamera;
        const bool ip = row.cameraType == IPCamera;
        if (!analog && !ip) {
            channel.push_back(
                {RP_TRANSLATE_NOOP("Working", "%1's camera type \"%2\" is neither \"%3\" nor "
                                              "\"%4\", so it records nothing: 0 GB/h."),
                 {name, literal(row.cameraType), literal(std::string(AnalogCamera)),
                  literal(std::string(IPCamera))}});
        } else {
            // The quality gives a rate in bit/s directly, unlike the NVR page's Mbit/s text, so no
            // BitsPerMbit step is needed.
            const double bits = HYBRIDQualityBitRate(row.quality);
            channel.push_back(
                {RP_TRANSLATE_NOOP("Working", "%1 is an %2 at \"%3\": %4 bit/s x 3600 s / "
                                              "2^33 bit per GB = %5 GB/h."),
                 {name, literal(row.cameraType), literal(row.quality), words.plain(bits),
                  words.gb(GBPerHour(bits))}});
            // Only an IP camera has a sub stream, so only it gets the sub stream sentence,
            // recorded or not.
            if (ip)
                channel.push_back(subStreamSentence(words, input.recordSubStream, subKbps));
            channel.push_back(
                mobileStreamSentence(words, input.recordMobileStream, HybridMobileStreamKbps));
            channel.push_back(channelTotal(name, result.rowTexts[*first]));
        }
    } else {
        channel.push_back(noChannelTicked());
    }

    return networkParagraphs(words, std::move(channel), input, result, streams, diskSize);
}

std::vector<Paragraph> dvrWorking(const DvrEstimateInput &input, const DvrEstimateResult &result,
                                  std::string_view diskSize)
{
    const Words words(input.decimalSeparator);
    // From DvrManyChannels channels up, the fixed-rate table is used and the frame rate plays no
    // part in the bit rate.
    const bool manyChannels = input.channelCount >= DvrManyChannels;
    const int maxFps = DVRMaxFrameRate(input.pal);
    // The system's caption is chosen by the same pal flag that sets maxFps, so the sentence names
    // the system whose maximum it quotes.
    const std::string system(input.pal ? PalCaption : NtscCaption);

    Paragraph channel{RP_TRANSLATE_NOOP(
        "Working", "On the DVR page a channel's Data/Hour is its main stream, set by its "
                   "resolution, quality and frame rate, plus its mobile stream when it is "
                   "recorded.")};
    if (const std::optional<std::size_t> first = firstTicked(input.rows, result.rowTexts.size())) {
        const DvrChannelInput &row = input.rows[*first];
        const Phrase name = literal(channelCaption(int(*first) + 1));
        const Phrase fps = words.plain(row.fps);
        channel.push_back({RP_TRANSLATE_NOOP("Working", "%1 records \"%2\" at \"%3\", %4 FPS."),
                           {name, literal(row.resolution), literal(row.quality), fps}});
        if (manyChannels) {
            const double bits = DVRBitRate16CH(row.quality, row.resolution);
            channel.push_back(
                {RP_TRANSLATE_NOOP("Working",
                                   "A model of %1 or more channels records at a fixed rate for "
                                   "the resolution and quality, whatever the frame rate: %2 bit/s "
                                   "x 3600 s / 2^33 bit per GB = %3 GB/h."),
                 {count(DvrManyChannels), words.plain(bits), words.gb(GBPerHour(bits))}});
        } else {
            const double base = DVRBitRate(row.quality, row.resolution);
            // The sentence spells out this step. Example: a base of 3000000 bit/s at half the
            // maximum frame rate gives 1000000 + 2000000 x 1/2 = 2000000 bit/s.
            const double bits = DVRFrameRateBitRate(base, row.fps, input.pal);
            channel.push_back(
                {RP_TRANSLATE_NOOP("Working",
                                   "Its base rate is %1 bit/s; a third of it is always written, "
                                   "and the other two thirds grow with the frame rate up to %2 "
                                   "FPS under %3: %1 / 3 + %1 x 2/3 x %4 / %2 = %5 bit/s x 3600 "
                                   "s / 2^33 bit per GB = %6 GB/h."),
                 {words.plain(base), count(maxFps), literal(system), fps, words.plain(bits),
                  words.gb(GBPerHour(bits))}});
        }
        // The mobile stream's rate depends on the quality alone, not on resolution or frame rate.
        if (input.recordMobileStream)
            channel.push_back(
                {RP_TRANSLATE_NOOP("Working",
                                   "Its mobile stream at this quality, %1 bit/s, adds %2 GB/h."),
                 {words.plain(DVRMobileBitRate(row.quality)),
                  words.gb(GBPerHour(DVRMobileBitRate(row.quality)))}});
        else
            channel.push_back(RP_TRANSLATE_NOOP("Working", "Its mobile stream is not recorded."));
        channel.push_back(channelTotal(name, result.rowTexts[*first]));
        // The CIF count is weight times frames per second and is compared with result.maxCIF, the
        // model's limit.
        const double weight = DVRCIFWeight(row.resolution);
        channel.push_back(
            {RP_TRANSLATE_NOOP("Working",
                               "Its frames count %1 CIF each, %2 x %1 = %3 CIF toward the Total "
                               "CIF, which may not exceed the model's %4 CIF."),
             {words.plain(weight), fps, words.plain(weight * row.fps), count(result.maxCIF)}});
    } else {
        channel.push_back(noChannelTicked());
    }

    // The allowance counts ticked channels among the first four only, whatever the channel count.
    // Its GB is worked out here with ChannelAllowanceGBPerHour rather than taken from the result.
    int counted = 0;
    for (bool ticked : input.firstFourEnabled)
        counted += ticked ? 1 : 0;
    return {std::move(channel),
            allowanceParagraph(
                words,
                RP_TRANSLATE_NOOP("Working", "The total per hour adds an allowance of %1 "
                                             "kbit/s for each ticked channel among CH01 to "
                                             "CH04: %2 x %1 kbit/s = %3 GB/h."),
                DvrAllowanceKbps, counted, ChannelAllowanceGBPerHour(DvrAllowanceKbps, counted)),
            unitsParagraph(words, diskSize),
            usableParagraph(words, diskSize, input.capacityGB, result.totals)};
}

} // namespace rp
