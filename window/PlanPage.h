#pragma once

#include "estimate/PageEstimate.h"
#include "window/DecimalSeparator.h"
#include "window/RecorderPage.h"
#include "window/ReportPanel.h"

#include <optional>
#include <utility>
#include <variant>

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
        showEstimate(*figures, warnOverLimit);
    }

    // Writes the figures into the page and its report; the box over the limit when asked.
    virtual void showEstimate(Figures &figures, bool warnOverLimit) = 0;

    // The settings the report's figures were worked out from.
    const Plan &reported() const { return m_reported; }

private:
    Plan m_reported;
};
