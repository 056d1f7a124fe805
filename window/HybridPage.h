#pragma once

#include "controls/ChannelArray.h"
#include "estimate/Plan.h"
#include "window/PlanPage.h"

class EditComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The Hybrid page: up to 16 channels, each an analog or an IP camera with a
// quality that depends on its type, against the model's maximum total bitrate.
// Its own: a camera type chosen in a row or the hot key resets that row's
// quality list; the sub stream counts for IP cameras only.
class HybridPage : public PlanPage<rp::HybridPlan, rp::HybridFigures>
{
    Q_OBJECT

public:
    static constexpr int RowCount = PageRowCount;

    explicit HybridPage(const PageContext &context);

    rp::HybridPlan plan() const override;
    void setPlan(const rp::HybridPlan &plan);

protected:
    std::vector<ReadField> channelFields() const override;

private slots:
    void applyHotKey();

private:
    LimitLine limitLine(const rp::HybridFigures &figures) const override;
    void writeRows(const std::vector<std::string> &rowTexts) override;
    void createControls(const Placement &layout, const PageContext &context);
    void connectControls() override;
    void readSelectors() override;
    void resetRows() override;
    QCheckBox *tick(int channel) const override { return m_ticks[channel]; }
    void showModel(const std::string &name) override;
    // A camera type chosen in a row or the hot key starts its quality selector
    // at the first quality of that type.
    void chooseCameraType(EditComboBox *camera, EditComboBox *quality);

    QGroupBox *m_modelGroup = nullptr;
    QGroupBox *m_streamGroup = nullptr;
    QCheckBox *m_subStream = nullptr;
    QCheckBox *m_mobileStream = nullptr;
    QLabel *m_cameraHeader = nullptr;
    QLabel *m_qualityHeader = nullptr;
    QLabel *m_hourHeader = nullptr;
    QGroupBox *m_hotKeyGroup = nullptr;
    EditComboBox *m_hotKeyCamera = nullptr;
    EditComboBox *m_hotKeyQuality = nullptr;
    QPushButton *m_hotKeySet = nullptr;

    ChannelArray<QCheckBox, RowCount> m_ticks;
    ChannelArray<EditComboBox, RowCount> m_qualities;
    ChannelArray<EditComboBox, RowCount> m_cameras;
    ChannelArray<QLabel, RowCount> m_hourFigures;
};
