#include "estimate/Working.h"

#include "catalogue/ChoiceLists.h"
#include "estimate/NetworkStreams.h"
#include "estimate/NumberFormat.h"
#include "estimate/ReportCaptions.h"
#include "estimate/Units.h"

#include <cstddef>
#include <optional>

namespace rp {

namespace {

// Writes numbers the way the report does, in the user's decimal separator.
class Words
{
public:
    explicit Words(std::string separator)
        : m_separator(std::move(separator))
    { }

    std::string gb(double value) const
    {
        return formatFloat(value, NumberPattern::ThreeDecimals, m_separator);
    }

    // Up to three decimals, without trailing zeros: "2", "1.5", "2796202.667".
    std::string plain(double value) const
    {
        std::string text = formatFloat(value, NumberPattern::ThreeDecimals, m_separator);
        const std::size_t at = text.find(m_separator);
        if (at == std::string::npos)
            return text;
        while (text.size() > at + m_separator.size() && text.back() == '0')
            text.pop_back();
        if (text.size() == at + m_separator.size())
            text.resize(at);
        return text;
    }

    // "2000000 bit/s x 3600 s / 2^33 bit per GB = 0.838 GB/h"
    std::string hourly(double bitsPerSecond) const
    {
        return plain(bitsPerSecond)
               + " bit/s x 3600 s / 2^33 bit per GB = " + gb(GBPerHour(bitsPerSecond)) + " GB/h";
    }

private:
    std::string m_separator;
};

// The first ticked channel among those taking part, or none.
template <typename Rows>
std::optional<std::size_t> firstTicked(const Rows &rows, std::size_t taking)
{
    for (std::size_t i = 0; i < taking && i < rows.size(); ++i) {
        if (rows[i].enabled)
            return i;
    }
    return std::nullopt;
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string allowanceParagraph(const Words &words, int kbps, int counted, double allowanceGB,
                               std::string_view which)
{
    return "The total per hour adds an allowance of " + std::to_string(kbps)
           + " kbit/s for each ticked channel" + std::string(which) + ": " + std::to_string(counted)
           + " x " + std::to_string(kbps) + " kbit/s = " + words.gb(allowanceGB)
           + " GB/h. It is in no channel's own figure: the line \"Allowance and rounding\" "
             "shows it, with what the rounding of the channel figures leaves.";
}

std::string unitsParagraph(const Words &words, std::string_view diskSize)
{
    // The chosen size when it is a listed size in TB, else the best known one.
    const DiskSize *example = nullptr;
    for (const DiskSize &size : DiskSizeItems) {
        if (size.text == diskSize && size.nominalGB >= GBPerTB)
            example = &size;
    }
    if (!example) {
        for (const DiskSize &size : DiskSizeItems) {
            if (size.text == "4.0TB")
                example = &size;
        }
    }
    std::string text = "A GB here is 2^30 bytes (1073741824 bytes, 2^33 bits), so a stream of "
                       "r bit/s writes r x 3600 / 2^33 GB in an hour, and a day is "
                       + words.plain(HoursPerDay) + " hours of it. A listed size in TB counts "
                       + std::to_string(GBPerTB) + " GB to the TB";
    if (example)
        text += ": " + quoted(example->text) + " is "
                + words.plain(double(example->nominalGB) / GBPerTB) + " x "
                + std::to_string(GBPerTB) + " = " + std::to_string(example->nominalGB) + " GB";
    return text + '.';
}

std::string usableParagraph(const Words &words, std::string_view diskSize,
                            std::optional<double> capacityGB, const ReportTotals &totals)
{
    std::string text = "Full Record Time counts " + words.plain(UsableDiskShare * 100)
                       + " % of the disk's size as usable; the rest is lost to formatting";
    if (!capacityGB)
        return text + ". The disk size " + quoted(diskSize)
               + " names no size, so no recording time is given.";
    std::string nominal;
    for (const DiskSize &size : DiskSizeItems) {
        if (size.text == diskSize)
            nominal = std::to_string(size.nominalGB);
    }
    if (nominal.empty())
        nominal = words.gb(*capacityGB / UsableDiskShare);
    text += ": " + nominal + " GB x " + words.plain(UsableDiskShare) + " = " + words.gb(*capacityGB)
            + " GB usable";
    if (!totals.fullHours)
        return text + ". With nothing recorded it never fills, so the time shows "
               + std::string(UnlimitedRecordText) + '.';
    return text + ", which at " + totals.totalHourText + " GB/h lasts " + totals.fullHoursText
           + " hours, that is " + totals.fullDaysText + " days of " + words.plain(HoursPerDay)
           + " hours.";
}

// "Its sub stream, 512 kbit/s, adds 0.215 GB/h." or why it adds nothing.
std::string streamSentence(const Words &words, std::string_view name, bool recorded, int kbps)
{
    if (!recorded)
        return " Its " + std::string(name) + " is not recorded.";
    return " Its " + std::string(name) + ", " + std::to_string(kbps) + " kbit/s, adds "
           + words.gb(GBPerHour(1000.0 * kbps)) + " GB/h.";
}

// The network pages' paragraphs after the channel's: the allowance (for at
// most a few channels on a model with the lighter sub stream), the units and
// the usable share.
template <typename Input, typename Result>
std::vector<std::string> networkParagraphs(const Words &words, std::string channel,
                                           const Input &input, const Result &result,
                                           const NetworkStreams &streams, std::string_view diskSize)
{
    int enabled = 0;
    for (std::size_t i = 0; i < result.rowTexts.size() && i < input.rows.size(); ++i)
        enabled += input.rows[i].enabled ? 1 : 0;
    const int counted = input.lightSubStream ? std::min(enabled, CappedAllowanceChannels) : enabled;
    const std::string which = input.lightSubStream
                                  ? " (on this model for at most "
                                        + std::to_string(CappedAllowanceChannels) + " channels)"
                                  : std::string();
    return {channel,
            allowanceParagraph(words, NetworkAllowanceKbps, counted, streams.allowance, which),
            unitsParagraph(words, diskSize),
            usableParagraph(words, diskSize, input.capacityGB, result.totals)};
}

} // namespace

std::vector<std::string> nvrWorking(const NvrEstimateInput &input, const NvrEstimateResult &result,
                                    std::string_view diskSize)
{
    const Words words(input.decimalSeparator);
    const NetworkStreams streams =
        networkStreams(input.rows, input.channelCount, input.lightSubStream, input.recordSubStream,
                       input.recordMobileStream, NvrMobileStreamKbps);
    const int subKbps = input.lightSubStream ? LightSubStreamKbps : SubStreamKbps;

    std::string channel = "On the NVR page a channel's Data/Hour is its main stream at the "
                          "bitrate chosen for it, plus its sub stream and its mobile stream "
                          "when they are recorded.";
    if (const std::optional<std::size_t> first = firstTicked(input.rows, result.rowTexts.size())) {
        const NvrChannelInput &row = input.rows[*first];
        const std::string name = channelCaption(int(*first) + 1);
        const double mbps = NVRChannelMbps(row.bitrateText, input.decimalSeparator);
        channel += ' ' + name + "'s " + quoted(row.bitrateText) + " is " + words.plain(mbps)
                   + " Mbit/s: " + words.hourly(mbps * BitsPerMbit) + '.';
        channel += streamSentence(words, "sub stream", input.recordSubStream, subKbps);
        channel +=
            streamSentence(words, "mobile stream", input.recordMobileStream, NvrMobileStreamKbps);
        channel +=
            ' ' + name + "'s Data/Hour is these together: " + result.rowTexts[*first] + " GB/h.";
    } else {
        channel += " No channel is ticked, so no channel writes anything.";
    }

    return networkParagraphs(words, std::move(channel), input, result, streams, diskSize);
}

std::vector<std::string> hybridWorking(const HybridEstimateInput &input,
                                       const HybridEstimateResult &result,
                                       std::string_view diskSize)
{
    const Words words(input.decimalSeparator);
    const NetworkStreams streams =
        networkStreams(input.rows, input.channelCount, input.lightSubStream, input.recordSubStream,
                       input.recordMobileStream, HybridMobileStreamKbps);
    const int subKbps = input.lightSubStream ? LightSubStreamKbps : SubStreamKbps;

    std::string channel =
        "On the Hybrid page a channel's Data/Hour is its camera's stream at the quality chosen "
        "for it, plus the mobile stream when it is recorded; an IP camera adds its sub stream "
        "when that is recorded, an analog camera has none.";
    if (const std::optional<std::size_t> first = firstTicked(input.rows, result.rowTexts.size())) {
        const HybridChannelInput &row = input.rows[*first];
        const std::string name = channelCaption(int(*first) + 1);
        const bool analog = row.cameraType == AnalogCamera;
        const bool ip = row.cameraType == IPCamera;
        if (!analog && !ip) {
            channel += ' ' + name + "'s camera type " + quoted(row.cameraType) + " is neither "
                       + quoted(AnalogCamera) + " nor " + quoted(IPCamera)
                       + ", so it records nothing: 0 GB/h.";
        } else {
            channel += ' ' + name + " is an " + std::string(row.cameraType) + " at "
                       + quoted(row.quality) + ": "
                       + words.hourly(HYBRIDQualityBitRate(row.quality)) + '.';
            if (ip)
                channel += streamSentence(words, "sub stream", input.recordSubStream, subKbps);
            channel += streamSentence(words, "mobile stream", input.recordMobileStream,
                                      HybridMobileStreamKbps);
            channel += ' ' + name + "'s Data/Hour is these together: " + result.rowTexts[*first]
                       + " GB/h.";
        }
    } else {
        channel += " No channel is ticked, so no channel writes anything.";
    }

    return networkParagraphs(words, std::move(channel), input, result, streams, diskSize);
}

std::vector<std::string> dvrWorking(const DvrEstimateInput &input, const DvrEstimateResult &result,
                                    std::string_view diskSize)
{
    const Words words(input.decimalSeparator);
    const bool manyChannels = input.channelCount >= DvrManyChannels;
    const int maxFps = DVRMaxFrameRate(input.pal);
    const std::string system(input.pal ? PalCaption : NtscCaption);

    std::string channel =
        "On the DVR page a channel's Data/Hour is its main stream, set by its resolution, "
        "quality and frame rate, plus its mobile stream when it is recorded.";
    if (const std::optional<std::size_t> first = firstTicked(input.rows, result.rowTexts.size())) {
        const DvrChannelInput &row = input.rows[*first];
        const std::string name = channelCaption(int(*first) + 1);
        channel += ' ' + name + " records " + quoted(row.resolution) + " at " + quoted(row.quality)
                   + ", " + words.plain(row.fps) + " FPS.";
        if (manyChannels) {
            channel += " A model of " + std::to_string(DvrManyChannels)
                       + " or more channels records at a fixed rate for the resolution and "
                         "quality, whatever the frame rate: "
                       + words.hourly(DVRBitRate16CH(row.quality, row.resolution)) + '.';
        } else {
            const double base = DVRBitRate(row.quality, row.resolution);
            channel += " Its base rate is " + words.plain(base)
                       + " bit/s; a third of it is always written, and the other two thirds "
                         "grow with the frame rate up to "
                       + std::to_string(maxFps) + " FPS under " + system + ": " + words.plain(base)
                       + " / 3 + " + words.plain(base) + " x 2/3 x " + words.plain(row.fps) + " / "
                       + std::to_string(maxFps) + " = "
                       + words.hourly(DVRFrameRateBitRate(base, row.fps, input.pal)) + '.';
        }
        if (input.recordMobileStream)
            channel += " Its mobile stream at this quality, "
                       + words.plain(DVRMobileBitRate(row.quality)) + " bit/s, adds "
                       + words.gb(GBPerHour(DVRMobileBitRate(row.quality))) + " GB/h.";
        else
            channel += " Its mobile stream is not recorded.";
        channel += ' ' + name + "'s Data/Hour is these together: " + result.rowTexts[*first]
                   + " GB/h. Its frames count " + words.plain(DVRCIFWeight(row.resolution))
                   + " CIF each, " + words.plain(row.fps) + " x "
                   + words.plain(DVRCIFWeight(row.resolution)) + " = "
                   + words.plain(DVRCIFWeight(row.resolution) * row.fps)
                   + " CIF toward the Total CIF, which may not exceed the model's "
                   + std::to_string(result.maxCIF) + " CIF.";
    } else {
        channel += " No channel is ticked, so no channel writes anything.";
    }

    int counted = 0;
    for (bool ticked : input.firstFourEnabled)
        counted += ticked ? 1 : 0;
    return {channel,
            allowanceParagraph(words, DvrAllowanceKbps, counted,
                               ChannelAllowanceGBPerHour(DvrAllowanceKbps, counted),
                               " among CH01 to CH04"),
            unitsParagraph(words, diskSize),
            usableParagraph(words, diskSize, input.capacityGB, result.totals)};
}

} // namespace rp
