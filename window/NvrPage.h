#pragma once

#include "controls/ChannelArray.h"
#include "estimate/Plan.h"
#include "window/RecorderPage.h"

class EditComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class ReportPanel;

// The NVR page: up to 25 channels, each an IP stream chosen by its bitrate,
// against the model's maximum total bitrate.
class NvrPage : public RecorderPage
{
    Q_OBJECT

public:
    // Two columns of rows: channels 1-16 on the left, 17-25 on the right.
    static constexpr int RowCount = rp::NvrRowLimit;

    explicit NvrPage(const PageContext &context);

    rp::NvrPlan plan() const;
    void setPlan(const rp::NvrPlan &plan);
    void focusModelSelector() override;
    void resumeModel() override;
    ReportPanel *reportPanel() const override { return m_report; }

protected:
    std::vector<ReadField> readFields() const override;
    bool settingsAsReported() const override;

private slots:
    void chooseModel();
    void applyHotKey();
    void tickAllChannels();

private:
    std::optional<rp::Refusal> unreadableField() const override;
    void estimate(bool warnOverLimit) override;
    void createControls(const Placement &layout, const PageContext &context);
    void connectControls();
    void readSelectors();
    void resetRows();
    // Shows the model's rows and columns, each row ticked at the first bitrate.
    void showModel(const std::string &name);

    QGroupBox *m_modelGroup = nullptr;
    EditComboBox *m_model = nullptr;
    QGroupBox *m_streamGroup = nullptr;
    QCheckBox *m_subStream = nullptr;
    QCheckBox *m_mobileStream = nullptr;
    QPushButton *m_calculate = nullptr;
    QLabel *m_qualityHeader = nullptr;
    QLabel *m_hourHeaderLeft = nullptr;
    QLabel *m_hourHeaderRight = nullptr;
    QGroupBox *m_hotKeyGroup = nullptr;
    EditComboBox *m_hotKeyBitrate = nullptr;
    QPushButton *m_hotKeySet = nullptr;
    QCheckBox *m_hotKeyAll = nullptr;
    ReportPanel *m_report = nullptr;

    ChannelArray<QCheckBox, RowCount> m_ticks;
    ChannelArray<EditComboBox, RowCount> m_bitrates;
    ChannelArray<QLabel, RowCount> m_hourFigures;
    // The rows the model shows.
    int m_rows = 0;
    // The settings the report's figures were worked out from.
    rp::NvrPlan m_reported;
};
