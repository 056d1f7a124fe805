#pragma once

#include "estimate/BitrateLine.h"
#include "estimate/PageEstimate.h"
#include "window/DecimalSeparator.h"
#include "window/RecorderPage.h"
#include "window/ReportPanel.h"
#include "window/Translated.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A page whose settings are a plan of this kind: it reads the plan from its
// controls, and the plan alone says whether the page can be reported, what
// its figures are and whether the figures shown still hold.
template <typename Plan, typename Figures>
class PlanPage : public RecorderPage
{
public:
    virtual Plan plan() const = 0;

protected:
    using RecorderPage::RecorderPage;

    bool settingsAsReported() const override { return plan() == m_reported; }

    std::optional<rp::Refusal> unreadableField() const override
    {
        return rp::unreadableField(plan(), catalogue(), decimalSeparator());
    }

    void estimate(bool warnOverLimit) final
    {
        Plan reported = plan();
        auto estimated = rp::estimatePage(reported, catalogue(), reportContext());
        auto *figures = std::get_if<Figures>(&estimated);
        if (!figures)
            return;
        m_reported = std::move(reported);
        m_report->setVisible(true);
        auto &[input, result, report] = *figures;
        writeRows(result.rowTexts);
        const LimitLine limit = limitLine(*figures);
        m_report->writeLimit(limit.text, limit.over);
        const bool warn = warnOverLimit && limit.over;
        const auto showLimitWarning = [this, &limit] {
            showWarning(Translated::text(limit.warning), Translated::text(limit.detail));
        };
        if (warn && warnsBeforeTotals())
            showLimitWarning();
        m_report->writeTotals(result.totals);
        m_report->setReport(std::move(report), result.totals.totalHour, input.decimalSeparator,
                            input.capacityGB);
        // Elsewhere the report is complete behind the box.
        if (warn && !warnsBeforeTotals())
            showLimitWarning();
    }

    // The line of the model's limit: its text, whether the load is over it,
    // and the box's words when it is.
    struct LimitLine {
        std::string text;
        bool over = false;
        rp::Phrase warning;
        rp::Phrase detail;
    };
    virtual LimitLine limitLine(const Figures &figures) const = 0;
    // Each shown row's figure per hour.
    virtual void writeRows(const std::vector<std::string> &rowTexts) = 0;
    // The limit of a page whose load is the sum of its streams' bitrates.
    static LimitLine bitrateLimit(const Figures &figures, const std::string &model)
    {
        const auto &[input, result, report] = figures;
        return {result.bitrate.text, result.bitrate.overLimit, result.bitrate.warningText,
                rp::overLimitDetail(result.bitrateSumMbps, input.maxBitRate, "Mbps", model,
                                    input.decimalSeparator)};
    }
    // Whether the box over the limit comes before the totals are written,
    // which then wait for it to close.
    virtual bool warnsBeforeTotals() const { return false; }

    // The settings the report's figures were worked out from.
    const Plan &reported() const { return m_reported; }

private:
    Plan m_reported;
};
