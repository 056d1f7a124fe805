// "How these figures are worked out" against figures worked out here by hand,
// one table per page. A GB is 2^33 = 8589934592 bits; an hour 3600 s.

#include "estimate/Working.h"

#include "catalogue/ChoiceLists.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rp {
namespace {

// The paragraphs as the core writes them, untranslated.
std::vector<std::string> inEnglish(const std::vector<Paragraph> &paragraphs)
{
    // Keeps the paragraphs in the order the working functions give them. Each expected vector
    // therefore lists them as: page opening with the explained channel, allowance, units, full
    // record time.
    std::vector<std::string> texts;
    for (const Paragraph &paragraph : paragraphs)
        texts.push_back(english(paragraph));
    return texts;
}

// diskSize is the disk text the working quotes, given apart from input.capacityGB, so the two need
// not agree. The "nothing ticked" case pairs "big" with no capacity. In the expected units
// paragraph, the disk text is quoted only when it is a listed TB size ("1.0TB", "2.0TB"). For
// "10TB", "big" and "250GB" the example there is "4.0TB".
struct NvrCase {
    const char *name;
    NvrEstimateInput input;
    std::string diskSize;
    std::vector<std::string> expected;
};

// channels is given apart from rows, though every case passes rows of that length. light selects
// the lighter sub stream, which is 192 kbit/s instead of 512 and caps the allowance at 4 channels.
// capacity is usable GB, or nullopt for no size. maxBitRate is fixed at 24 and appears in no
// expected paragraph.
NvrEstimateInput nvr(int channels, std::vector<NvrChannelInput> rows, bool light, bool sub,
                     bool mobile, std::optional<double> capacity, std::string separator)
{
    NvrEstimateInput input;
    input.lightSubStream = light;
    input.channelCount = channels;
    input.rows = std::move(rows);
    input.recordSubStream = sub;
    input.recordMobileStream = mobile;
    input.capacityGB = capacity;
    input.maxBitRate = 24;
    input.decimalSeparator = std::move(separator);
    return input;
}

// The first sentence of every NVR opening paragraph. Each case appends the one channel explained,
// the first ticked one, or a sentence saying no channel is ticked.
const char *const NvrOpening = "On the NVR page a channel's Data/Hour is its main stream at the "
                               "bitrate chosen for it, plus its sub stream and its mobile stream "
                               "when they are recorded.";
// Ends without a full stop because each case appends ": " and the size example. The numbers in it
// keep the point even under a comma locale.
const char *const Units = "A GB here is 2^30 bytes (1073741824 bytes, 2^33 bits), so a stream "
                          "of r bit/s writes r x 3600 / 2^33 GB in an hour, and a day is 24 "
                          "hours of it. A listed size in TB counts 1024 GB to the TB";
// Starts with a space because it is appended directly after the allowance sentence's full stop.
const char *const AllowanceTail = " It is in no channel's own figure: the line \"Allowance and "
                                  "rounding\" shows it, with what the rounding of the channel "
                                  "figures leaves.";

TEST(WorkingTest, NvrPage)
{
    // capacityGB is passed as usable GB (nominal x 0.93), while the last paragraph shows the
    // nominal size. A listed size shows as "1024 GB", but the typed 10TB shows as "10240,000 GB",
    // with the locale's comma. Only figures the working computes take the comma: quoted texts such
    // as "4.0TB" and "2^33" do not.
    const std::vector<NvrCase> cases = {
        // CH01 is not ticked, so CH02 is the one explained.
        // Main 2000000 x 3600 / 2^33 = 0.838190; sub 512000 x 3600 / 2^33 = 0.214577;
        // mobile 100000 x 3600 / 2^33 = 0.041909; together 1.094677.
        // CH03: 0.628643 + 0.214577 + 0.041909 = 0.885129. Allowance 2 x 16000 x 3600 /
        // 2^33 = 0.013411. Total 1.993217 GB/h. 1.0TB: 1024 x 0.93 = 952.32 GB usable,
        // 952.32 / 1.993217 = 477.780 h, / 24 = 19.908 days.
        {"second channel, both streams, 1.0TB",
         nvr(3, {{false, "4.0Mbps"}, {true, "2.0Mbps"}, {true, "1.5Mbps"}}, false, true, true,
             952.32, "."),
         "1.0TB",
         {std::string(NvrOpening)
              + " CH02's \"2.0Mbps\" is 2 Mbit/s: 2000000 bit/s x 3600 s / 2^33 bit per GB = "
                "0.838 GB/h. Its sub stream, 512 kbit/s, adds 0.215 GB/h. Its mobile stream, "
                "100 kbit/s, adds 0.042 GB/h. CH02's Data/Hour is these together: 1.095 GB/h.",
          "The total per hour adds an allowance of 16 kbit/s for each ticked channel: 2 x 16 "
          "kbit/s = 0.013 GB/h."
              + std::string(AllowanceTail),
          std::string(Units) + ": \"1.0TB\" is 1 x 1024 = 1024 GB.",
          "Full Record Time counts 93 % of the disk's size as usable; the rest is lost to "
          "formatting: 1024 GB x 0.93 = 952.320 GB usable, which at 1.993 GB/h lasts 477.780 "
          "hours, that is 19.908 days of 24 hours."}},
        // A model with the lighter sub stream: 192000 x 3600 / 2^33 = 0.080466, and the
        // allowance for at most 4 of the 5 ticked channels: 64000 x 3600 / 2^33 = 0.026822.
        // Each channel 0.419095 + 0.080466 = 0.499561; total 5 x 0.499561 + 0.026822 =
        // 2.524629. A typed 10TB: 10 x 1024 x 0.93 = 9523.2 GB usable, 3772.118 h,
        // 157.172 days. The comma is the user's decimal separator.
        {"lighter sub stream, capped allowance, typed size, decimal comma",
         nvr(5, std::vector<NvrChannelInput>(5, {true, "1,0Mbps"}), true, true, false,
             10 * 1024 * 0.93, ","),
         "10TB",
         {std::string(NvrOpening)
              + " CH01's \"1,0Mbps\" is 1 Mbit/s: 1000000 bit/s x 3600 s / 2^33 bit per GB = "
                "0,419 GB/h. Its sub stream, 192 kbit/s, adds 0,080 GB/h. Its mobile stream is "
                "not recorded. CH01's Data/Hour is these together: 0,500 GB/h.",
          "The total per hour adds an allowance of 16 kbit/s for each ticked channel (on this "
          "model for at most 4 channels): 4 x 16 kbit/s = 0,027 GB/h."
              + std::string(AllowanceTail),
          std::string(Units) + ": \"4.0TB\" is 4 x 1024 = 4096 GB.",
          "Full Record Time counts 93 % of the disk's size as usable; the rest is lost to "
          "formatting: 10240,000 GB x 0,93 = 9523,200 GB usable, which at 2,525 GB/h lasts "
          "3772,118 hours, that is 157,172 days of 24 hours."}},
        // Nothing ticked, a size text that names none.
        {"nothing ticked, no size",
         nvr(2, {{false, "2.0Mbps"}, {false, "2.0Mbps"}}, false, true, true, std::nullopt, "."),
         "big",
         {std::string(NvrOpening) + " No channel is ticked, so no channel writes anything.",
          "The total per hour adds an allowance of 16 kbit/s for each ticked channel: 0 x 16 "
          "kbit/s = 0.000 GB/h."
              + std::string(AllowanceTail),
          std::string(Units) + ": \"4.0TB\" is 4 x 1024 = 4096 GB.",
          "Full Record Time counts 93 % of the disk's size as usable; the rest is lost to "
          "formatting. The disk size \"big\" names no size, so no recording time is given."}},
    };
    // The estimate is run on the same input and its result handed to nvrWorking, so the working
    // text is checked against the estimate's own totals, such as 1.993 GB/h in the first case.
    for (const NvrCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inEnglish(nvrWorking(c.input, NvrEstimate(c.input), c.diskSize)), c.expected);
    }
}

// Same shape as NvrCase; diskSize is again quoted apart from the capacity.
struct HybridCase {
    const char *name;
    HybridEstimateInput input;
    std::string diskSize;
    std::vector<std::string> expected;
};

// channelCount is taken from the row count, and maxBitRate is fixed at 40. The decimal separator
// is left at the input's default, and every expected Hybrid text uses a point.
HybridEstimateInput hybrid(std::vector<HybridChannelInput> rows, bool sub, bool mobile,
                           std::optional<double> capacity)
{
    HybridEstimateInput input;
    input.channelCount = int(rows.size());
    input.rows = std::move(rows);
    input.recordSubStream = sub;
    input.recordMobileStream = mobile;
    input.capacityGB = capacity;
    input.maxBitRate = 40;
    return input;
}

// The same opening sentence for every Hybrid case. Unlike the NVR one, it names the sub stream as
// IP-camera only.
const char *const HybridOpening =
    "On the Hybrid page a channel's Data/Hour is its camera's stream at the quality chosen for "
    "it, plus the mobile stream when it is recorded; an IP camera adds its sub stream when that "
    "is recorded, an analog camera has none.";

TEST(WorkingTest, HybridPage)
{
    // The quality text is quoted in the paragraph exactly as given, "8.0MKbps" included, and read
    // as 8000000 bit/s. In the analog case the sub stream is switched on, but no sub stream line
    // appears, only the mobile one.
    const std::vector<HybridCase> cases = {
        // IP camera: 8000000 x 3600 / 2^33 = 3.352761, sub 0.214577, mobile 2048000 x 3600
        // / 2^33 = 0.858307; together 4.425645. CH02 analog: 0.214577 + 0.858307 =
        // 1.072884. Allowance 2 x 16 kbit/s = 0.013411. Total 5.511940 GB/h. 4.0TB: 4096
        // x 0.93 = 3809.28 GB usable, 691.096 h, 28.796 days.
        {"IP camera first, 4.0TB",
         hybrid({{true, "IP-Camera", "8.0MKbps"}, {true, "Analog-Camera", "512Kbps(Medium)"}},
                true, true, 4096 * 0.93),
         "4.0TB",
         {std::string(HybridOpening)
              + " CH01 is an IP-Camera at \"8.0MKbps\": 8000000 bit/s x 3600 s / 2^33 bit per GB "
                "= 3.353 GB/h. Its sub stream, 512 kbit/s, adds 0.215 GB/h. Its mobile stream, "
                "2048 kbit/s, adds 0.858 GB/h. CH01's Data/Hour is these together: 4.426 GB/h.",
          "The total per hour adds an allowance of 16 kbit/s for each ticked channel: 2 x 16 "
          "kbit/s = 0.013 GB/h."
              + std::string(AllowanceTail),
          std::string(Units) + ": \"4.0TB\" is 4 x 1024 = 4096 GB.",
          "Full Record Time counts 93 % of the disk's size as usable; the rest is lost to "
          "formatting: 4096 GB x 0.93 = 3809.280 GB usable, which at 5.512 GB/h lasts 691.096 "
          "hours, that is 28.796 days of 24 hours."}},
        // Analog camera: 2000000 x 3600 / 2^33 = 0.838190, no sub stream, no mobile
        // stream. Allowance 16 kbit/s = 0.006706; total 0.844896. 250GB: 232.5 GB,
        // 275.182 h, 11.466 days.
        {"analog camera, no mobile stream",
         hybrid({{true, "Analog-Camera", "2.0Mbps(Best)"}}, true, false, 250 * 0.93), "250GB",
         {std::string(HybridOpening)
              + " CH01 is an Analog-Camera at \"2.0Mbps(Best)\": 2000000 bit/s x 3600 s / 2^33 "
                "bit per GB = 0.838 GB/h. Its mobile stream is not recorded. CH01's Data/Hour is "
                "these together: 0.838 GB/h.",
          "The total per hour adds an allowance of 16 kbit/s for each ticked channel: 1 x 16 "
          "kbit/s = 0.007 GB/h."
              + std::string(AllowanceTail),
          std::string(Units) + ": \"4.0TB\" is 4 x 1024 = 4096 GB.",
          "Full Record Time counts 93 % of the disk's size as usable; the rest is lost to "
          "formatting: 250 GB x 0.93 = 232.500 GB usable, which at 0.845 GB/h lasts 275.182 "
          "hours, that is 11.466 days of 24 hours."}},
        // A camera type typed in records nothing, though its channel earns the allowance.
        {"unknown camera type", hybrid({{true, "Dome", "1.0Mbps"}}, true, true, 250 * 0.93),
         "250GB",
         {std::string(HybridOpening)
              + " CH01's camera type \"Dome\" is neither \"Analog-Camera\" nor \"IP-Camera\", so "
                "it records nothing: 0 GB/h.",
          "The total per hour adds an allowance of 16 kbit/s for each ticked channel: 1 x 16 "
          "kbit/s = 0.007 GB/h."
              + std::string(AllowanceTail),
          std::string(Units) + ": \"4.0TB\" is 4 x 1024 = 4096 GB.",
          // 232.5 / 0.0067055 = 34672.913 h, 1444.705 days.
          "Full Record Time counts 93 % of the disk's size as usable; the rest is lost to "
          "formatting: 250 GB x 0.93 = 232.500 GB usable, which at 0.007 GB/h lasts 34672.913 "
          "hours, that is 1444.705 days of 24 hours."}},
    };
    // As on the NVR page, the working is fed HybridEstimate's own result for the same input.
    for (const HybridCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inEnglish(hybridWorking(c.input, HybridEstimate(c.input), c.diskSize)),
                  c.expected);
    }
}

// Same shape as the other page cases, for the DVR page.
struct DvrCase {
    const char *name;
    DvrEstimateInput input;
    std::string diskSize;
    std::vector<std::string> expected;
};

const char *const DvrOpening =
    "On the DVR page a channel's Data/Hour is its main stream, set by its resolution, quality "
    "and frame rate, plus its mobile stream when it is recorded.";

// pal is left unset here and the case is NTSC, so the frame-rate share is 15 of 30 FPS and the CIF
// limit is 240. firstFourEnabled matches the ticks on rows 0 to 3. The allowance counts 1 x 8
// kbit/s, since only CH01 is ticked among CH01 to CH04.
TEST(WorkingTest, DvrPage)
{
    DvrEstimateInput few;
    few.channelCount = 4;
    few.recordMobileStream = true;
    few.firstFourEnabled = {true, false, false, false};
    few.rows = {{true, "D1", "Best", 15}, {false, "D1", "Best", 15},
                {false, "D1", "Best", 15}, {false, "D1", "Best", 15}};
    few.capacityGB = 250 * 0.93;

    // 16 channels under PAL. The unticked rows default to D1 Best at 0 FPS. CH02, Half-D1 Standard
    // at 0 FPS, is the one explained, and shows that the fixed rate of a model of 16 or more
    // channels holds even at no frames. CH03, CIF Low at 25 FPS, counts only toward the total. The
    // PAL CIF limit is 800.
    DvrEstimateInput many;
    many.channelCount = 16;
    many.pal = true;
    many.recordMobileStream = false;
    many.firstFourEnabled = {false, true, true, false};
    many.rows.assign(16, {false, "D1", "Best", 0});
    many.rows[1] = {true, "Half-D1", "Standard", 0};
    many.rows[2] = {true, "CIF", "Low", 25};
    // 2048 x 0.93 = 1904.64 usable GB; the disk text "2.0TB" is quoted in the units paragraph as
    // "2 x 1024".
    many.capacityGB = 2048 * 0.93;

    const std::vector<DvrCase> cases = {
        // D1 Best: 4194304 bit/s, NTSC at 15 of 30 FPS: 4194304 / 3 + 4194304 x 2/3 x 1/2
        // = 2796202.667 bit/s, x 3600 / 2^33 = 1.171875 GB/h. Mobile at Best 786432 bit/s
        // = 0.329590 GB/h; together 1.501465. 15 FPS x 4 CIF = 60 CIF of 240. Allowance 1 x
        // 8 kbit/s = 0.003353; total 1.504818. 250GB: 232.5 GB, 154.504 h, / 24 = 6.438 d.
        {"fewer than 16 channels, NTSC", few, "250GB",
         {std::string(DvrOpening)
              + " CH01 records \"D1\" at \"Best\", 15 FPS. Its base rate is 4194304 bit/s; a "
                "third of it is always written, and the other two thirds grow with the frame "
                "rate up to 30 FPS under NTSC: 4194304 / 3 + 4194304 x 2/3 x 15 / 30 = "
                "2796202.667 bit/s x 3600 s / 2^33 bit per GB = 1.172 GB/h. Its mobile stream "
                "at this quality, 786432 bit/s, adds 0.330 GB/h. CH01's Data/Hour is these "
                "together: 1.501 GB/h. Its frames count 4 CIF each, 15 x 4 = 60 CIF toward the "
                "Total CIF, which may not exceed the model's 240 CIF.",
          "The total per hour adds an allowance of 8 kbit/s for each ticked channel among CH01 "
          "to CH04: 1 x 8 kbit/s = 0.003 GB/h."
              + std::string(AllowanceTail),
          std::string(Units) + ": \"4.0TB\" is 4 x 1024 = 4096 GB.",
          "Full Record Time counts 93 % of the disk's size as usable; the rest is lost to "
          "formatting: 250 GB x 0.93 = 232.500 GB usable, which at 1.505 GB/h lasts 154.504 "
          "hours, that is 6.438 days of 24 hours."}},
        // 16 channels record Half-D1 Standard at 1048576 bit/s whatever the frame rate:
        // x 3600 / 2^33 = 0.439453 GB/h; 0 FPS x 2 CIF = 0 CIF of 800 under PAL. CH03 CIF
        // Low: 131072 bit/s = 0.054932. Allowance 2 x 8 kbit/s = 0.006706; total
        // 0.501091. 2.0TB: 2048 x 0.93 = 1904.64 GB, 3800.992 h, 158.375 days.
        {"16 channels, PAL, fixed rate", many, "2.0TB",
         {std::string(DvrOpening)
              + " CH02 records \"Half-D1\" at \"Standard\", 0 FPS. A model of 16 or more "
                "channels records at a fixed rate for the resolution and quality, whatever the "
                "frame rate: 1048576 bit/s x 3600 s / 2^33 bit per GB = 0.439 GB/h. Its mobile "
                "stream is not recorded. CH02's Data/Hour is these together: 0.439 GB/h. Its "
                "frames count 2 CIF each, 0 x 2 = 0 CIF toward the Total CIF, which may not "
                "exceed the model's 800 CIF.",
          "The total per hour adds an allowance of 8 kbit/s for each ticked channel among CH01 "
          "to CH04: 2 x 8 kbit/s = 0.007 GB/h."
              + std::string(AllowanceTail),
          std::string(Units) + ": \"2.0TB\" is 2 x 1024 = 2048 GB.",
          "Full Record Time counts 93 % of the disk's size as usable; the rest is lost to "
          "formatting: 2048 GB x 0.93 = 1904.640 GB usable, which at 0.501 GB/h lasts 3800.992 "
          "hours, that is 158.375 days of 24 hours."}},
    };
    // Each DVR case is checked against DvrEstimate's own result, as on the other pages.
    for (const DvrCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inEnglish(dvrWorking(c.input, DvrEstimate(c.input), c.diskSize)), c.expected);
    }
}

} // namespace
} // namespace rp
