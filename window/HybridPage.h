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

// The Hybrid page: up to 16 channels, each an analog or an IP camera with a
// quality that depends on its type, against the model's maximum total bitrate.
class HybridPage : public RecorderPage
{
    Q_OBJECT

public:
    static constexpr int RowCount = PageRowCount;

    explicit HybridPage(const PageContext &context);

    rp::HybridPlan plan() const;
    void setPlan(const rp::HybridPlan &plan);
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
    void showModel(const std::string &name);
    // A camera type chosen in a row or the hot key starts its quality selector
    // at the first quality of that type.
    void chooseCameraType(EditComboBox *camera, EditComboBox *quality);

    QGroupBox *m_modelGroup = nullptr;
    EditComboBox *m_model = nullptr;
    QGroupBox *m_streamGroup = nullptr;
    QCheckBox *m_subStream = nullptr;
    QCheckBox *m_mobileStream = nullptr;
    QPushButton *m_calculate = nullptr;
    QLabel *m_cameraHeader = nullptr;
    QLabel *m_qualityHeader = nullptr;
    QLabel *m_hourHeader = nullptr;
    QGroupBox *m_hotKeyGroup = nullptr;
    EditComboBox *m_hotKeyCamera = nullptr;
    EditComboBox *m_hotKeyQuality = nullptr;
    QPushButton *m_hotKeySet = nullptr;
    QCheckBox *m_hotKeyAll = nullptr;
    ReportPanel *m_report = nullptr;

    ChannelArray<QCheckBox, RowCount> m_ticks;
    ChannelArray<EditComboBox, RowCount> m_qualities;
    ChannelArray<EditComboBox, RowCount> m_cameras;
    ChannelArray<QLabel, RowCount> m_hourFigures;
    int m_rows = 0;
    // The settings the report's figures were worked out from.
    rp::HybridPlan m_reported;
};
