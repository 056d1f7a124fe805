/*
 * Checks a page's plan and, when every field the estimate reads is readable, runs that page's
 * estimate and builds its report. unreadableField checks in focus order: the model, then each
 * ticked row among the model's channels, then the disk size, and returns the first failure as a
 * Refusal. figuresOf ties these steps together for any page type. estimatePage picks the estimate
 * and the report maker for each page. reportPage copies the document's per-page retention and
 * schedule into the context and keeps only the report.
 */
#include "estimate/PageEstimate.h"

#include "catalogue/SelectorReadings.h"
#include "estimate/ReportCaptions.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace rp {

namespace {

using Kind = PageField::Kind;

// A page value outside the three cases falls through the switch and is named as NVR.
std::string_view pageName(Page page)
{
    switch (page) {
    case Page::HYBRID:
        return HybridPageName;
    case Page::DVR:
        return DvrPageName;
    case Page::NVR:
        break;
    }
    return NvrPageName;
}

// The window names a channel's selector by the channel and its column.
Phrase fieldName(const PageField &field)
{
    const Phrase channel = Phrase::literal(channelCaption(field.channel));
    switch (field.kind) {
    // Empty, because refusalText words a model refusal without the field's name.
    case Kind::Model:
        return {};
    // A bitrate selector is named by its channel caption alone.
    case Kind::Bitrate:
        return channel;
    case Kind::CameraType:
        return {RP_TRANSLATE_NOOP("Estimate", "%1 camera type"), {channel}};
    case Kind::Quality:
        return {RP_TRANSLATE_NOOP("Estimate", "%1 quality"), {channel}};
    case Kind::Resolution:
        return {RP_TRANSLATE_NOOP("Estimate", "%1 resolution"), {channel}};
    case Kind::DiskSize:
        break;
    }
    return DiskSizeCaption;
}

// The field's name is derived here, so callers give only the kind, the channel, the hint and the
// text that failed.
Refusal refuse(Page page, PageField field, Phrase expected, std::string text)
{
    return {page, field, fieldName(field), std::move(expected), std::move(text)};
}

template <typename Plan>
std::optional<Refusal> unknownModel(const Plan &plan, const Catalogue &catalogue, Page page)
{
    // A known model passes; otherwise the refusal carries the catalogue's hint for this text on
    // this page.
    if (catalogue.knows(plan.model))
        return std::nullopt;
    return refuse(page, {Kind::Model, 0}, modelHintPhrase(catalogue, plan.model, page),
                  plan.model);
}

// The rows the estimate reads: the model's, as far as the plan has them.
template <typename Plan>
std::size_t rowsRead(const Plan &plan, const Catalogue &catalogue)
{
    // A model with 32 channels and a plan of 25 rows reads 25 rows; a negative count from the
    // catalogue reads 0.
    return std::size_t(std::clamp(catalogue.channelCount(plan.model), 0, int(plan.rows.size())));
}

template <typename Plan>
std::optional<Refusal> unreadableDisk(const Plan &plan, Page page,
                                      std::string_view decimalSeparator)
{
    // The disk text only has to read here; the capacity itself is read again when the input is
    // built.
    if (readDiskCapacityGB(plan.diskSize, decimalSeparator))
        return std::nullopt;
    return refuse(page, {Kind::DiskSize, 0}, DiskSizeHint, plan.diskSize);
}

// The page's refusal, or its figures with the report made of them.
template <typename Figures, typename Plan, typename Estimate, typename MakeReport>
std::variant<Refusal, Figures> figuresOf(const Plan &plan, const Catalogue &catalogue,
                                         const ReportContext &context, Estimate estimate,
                                         MakeReport makeReport)
{
    // Refusing first means estimateInput and the estimate only ever see texts that read.
    if (std::optional<Refusal> refusal = unreadableField(plan, catalogue, context.decimalSeparator))
        return *refusal;
    auto input = estimateInput(plan, catalogue, context.decimalSeparator);
    auto result = estimate(input);
    Report report =
        makeReport({context.program, context.version, plan.model, plan.diskSize}, input, result);
    // Retention lines use the estimate's hourly total, so they are added only after the report is
    // made from the result.
    if (context.retentionDays)
        addRetention(
            report,
            diskForRetention(*context.retentionDays, result.totals.totalHour, context.schedule),
            context.decimalSeparator, input.capacityGB);
    return Figures{std::move(input), std::move(result), std::move(report)};
}

template <typename Variant>
std::variant<Refusal, Report> reportOf(Variant figures)
{
    // A refusal passes through unchanged; otherwise only the report is kept, and the input and
    // result are dropped.
    if (Refusal *refusal = std::get_if<Refusal>(&figures))
        return std::move(*refusal);
    // Index 1 is the figures alternative, the only other one.
    return std::move(std::get<1>(figures).report);
}

} // namespace

Phrase modelHintPhrase(const Catalogue &catalogue, std::string_view text, Page page)
{
    const ModelHint hint = modelHint(catalogue, text, page);
    return {hint.sentence, {Phrase::literal(hint.model)}};
}

Phrase refusalText(const Refusal &refusal)
{
    const Phrase page = Phrase::literal(std::string(pageName(refusal.page)));
    // Any field but the model is worded as the page, the field's name and what it expects.
    if (refusal.field.kind != Kind::Model)
        return {RP_TRANSLATE_NOOP("Estimate", "%1 %2: %3"), {page, refusal.name, refusal.expected}};
    // An empty model box says there is no model, rather than quoting an empty name.
    if (refusal.text.empty())
        return {RP_TRANSLATE_NOOP("Estimate", "the %1 page has no recorder model"), {page}};
    return {
        RP_TRANSLATE_NOOP("Estimate", "the %1 page's model \"%2\" is not one this program knows"),
        {page, Phrase::literal(refusal.text)}};
}

std::optional<Refusal> unreadableField(const NvrPlan &plan, const Catalogue &catalogue,
                                       std::string_view decimalSeparator)
{
    if (auto refusal = unknownModel(plan, catalogue, Page::NVR))
        return refusal;
    for (std::size_t i = 0; i < rowsRead(plan, catalogue); ++i) {
        const NvrRowPlan &row = plan.rows[i];
        // Unticked rows are skipped whatever they hold; the channel is counted from 1, so row
        // index 1 is reported as channel 2.
        if (row.ticked && !NVRChannelReadable(row.bitrate, decimalSeparator))
            return refuse(Page::NVR, {Kind::Bitrate, int(i) + 1}, BitrateHint, row.bitrate);
    }
    return unreadableDisk(plan, Page::NVR, decimalSeparator);
}

std::optional<Refusal> unreadableField(const HybridPlan &plan, const Catalogue &catalogue,
                                       std::string_view decimalSeparator)
{
    if (auto refusal = unknownModel(plan, catalogue, Page::HYBRID))
        return refusal;
    for (std::size_t i = 0; i < rowsRead(plan, catalogue); ++i) {
        const HybridRowPlan &row = plan.rows[i];
        if (!row.ticked)
            continue;
        // Camera type is checked first because both the quality's reading and its hint depend on
        // it.
        if (!readsAsCameraType(row.cameraType))
            return refuse(Page::HYBRID, {Kind::CameraType, int(i) + 1}, CameraTypeHint,
                          row.cameraType);
        if (!readsAsHybridQuality(row.quality, row.cameraType))
            return refuse(Page::HYBRID, {Kind::Quality, int(i) + 1},
                          hybridQualityHint(row.cameraType), row.quality);
    }
    return unreadableDisk(plan, Page::HYBRID, decimalSeparator);
}

std::optional<Refusal> unreadableField(const DvrPlan &plan, const Catalogue &catalogue,
                                       std::string_view decimalSeparator)
{
    if (auto refusal = unknownModel(plan, catalogue, Page::DVR))
        return refusal;
    for (std::size_t i = 0; i < rowsRead(plan, catalogue); ++i) {
        const DvrRowPlan &row = plan.rows[i];
        if (!row.ticked)
            continue;
        // Resolution comes before quality, so the refusal names the earlier field when both fail.
        if (!readsAsResolution(row.resolution))
            return refuse(Page::DVR, {Kind::Resolution, int(i) + 1}, ResolutionHint,
                          row.resolution);
        if (!readsAsDvrQuality(row.quality))
            return refuse(Page::DVR, {Kind::Quality, int(i) + 1}, DvrQualityHint, row.quality);
    }
    return unreadableDisk(plan, Page::DVR, decimalSeparator);
}

std::variant<Refusal, NvrFigures> estimatePage(const NvrPlan &plan, const Catalogue &catalogue,
                                               const ReportContext &context)
{
    return figuresOf<NvrFigures>(plan, catalogue, context, NvrEstimate, nvrReport);
}

std::variant<Refusal, HybridFigures>
estimatePage(const HybridPlan &plan, const Catalogue &catalogue, const ReportContext &context)
{
    return figuresOf<HybridFigures>(plan, catalogue, context, HybridEstimate, hybridReport);
}

std::variant<Refusal, DvrFigures> estimatePage(const DvrPlan &plan, const Catalogue &catalogue,
                                               const ReportContext &context)
{
    return figuresOf<DvrFigures>(plan, catalogue, context, DvrEstimate, dvrReport);
}

std::variant<Refusal, Report> reportPage(const PlanDocument &document, Page page,
                                         const Catalogue &catalogue, ReportContext context)
{
    // The context is a copy, so these per-page settings, indexed by the page's enum value, never
    // reach the caller's context.
    context.retentionDays = document.retentionDays[std::size_t(page)];
    context.schedule = document.recordingSchedules[std::size_t(page)];
    switch (page) {
    case Page::HYBRID:
        return reportOf(estimatePage(document.plan.hybrid, catalogue, context));
    case Page::DVR:
        return reportOf(estimatePage(document.plan.dvr, catalogue, context));
    case Page::NVR:
        // NVR, and any page value outside the listed cases, falls through to the NVR plan.
        break;
    }
    return reportOf(estimatePage(document.plan.nvr, catalogue, context));
}

} // namespace rp
