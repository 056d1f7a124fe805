#pragma once

#include "controls/ChannelArray.h"
#include "estimate/Plan.h"
#include "window/PlanPage.h"

class EditComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The NVR page: up to 25 channels, each an IP stream chosen by its bitrate,
// against the model's maximum total bitrate. Its own: the second column of
// rows (17-25), under which the report moves when it is used; the bitrate
// lists, which follow the model's class; sub and mobile streams for all rows.
class NvrPage : public PlanPage<rp::NvrPlan, rp::NvrFigures>
{
    Q_OBJECT

public:
    // Two columns of rows: channels 1-16 on the left, 17-25 on the right.
    static constexpr int RowCount = rp::NvrRowLimit;

    explicit NvrPage(const PageContext &context);

    rp::NvrPlan plan() const override;
    void setPlan(const rp::NvrPlan &plan);

protected:
    std::vector<ReadField> channelFields() const override;

private slots:
    void applyHotKey();

private:
    LimitLine limitLine(const rp::NvrFigures &figures) const override;
    void writeRows(const std::vector<std::string> &rowTexts) override;
    void createControls(const Placement &layout, const PageContext &context);
    void connectControls() override;
    void readSelectors() override;
    void resetRows() override;
    QCheckBox *tick(int channel) const override { return m_ticks[channel]; }
    void showModel(const std::string &name) override;

    QGroupBox *m_modelGroup = nullptr;
    QGroupBox *m_streamGroup = nullptr;
    QCheckBox *m_subStream = nullptr;
    QCheckBox *m_mobileStream = nullptr;
    QLabel *m_qualityHeader = nullptr;
    QLabel *m_hourHeaderLeft = nullptr;
    QLabel *m_hourHeaderRight = nullptr;
    QGroupBox *m_hotKeyGroup = nullptr;
    EditComboBox *m_hotKeyBitrate = nullptr;
    QPushButton *m_hotKeySet = nullptr;

    ChannelArray<QCheckBox, RowCount> m_ticks;
    ChannelArray<EditComboBox, RowCount> m_bitrates;
    ChannelArray<QLabel, RowCount> m_hourFigures;
};
