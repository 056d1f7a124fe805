#pragma once

#include "controls/ChannelArray.h"
#include "controls/UpDown.h"
#include "estimate/Plan.h"
#include "window/PlanPage.h"

class EditComboBox;
class Panel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The DVR page: up to 16 analog channels, each with a resolution, a quality
// and a frame rate under the video system, against the model's recording
// performance in CIF. Its own: NTSC or PAL bounds every frame rate, which a
// model's choice shares out among its rows; the over-limit box comes
// before the totals are written.
class DvrPage : public PlanPage<rp::DvrPlan, rp::DvrFigures>
{
    Q_OBJECT

public:
    static constexpr int RowCount = PageRowCount;

    explicit DvrPage(const PageContext &context);

    rp::DvrPlan plan() const override;
    void setPlan(const rp::DvrPlan &plan);

protected:
    std::vector<ReadField> channelFields() const override;

private slots:
    void applyHotKeyResolution();
    void applyHotKeyQuality();
    void applyHotKeyFrameRate();
    void chooseNtsc();
    void choosePal();

private:
    LimitLine limitLine(const rp::DvrFigures &figures) const override;
    void writeRows(const std::vector<std::string> &rowTexts) override;
    bool warnsBeforeTotals() const override { return true; }
    void createControls(const Placement &layout, const PageContext &context);
    void connectControls() override;
    void readSelectors() override;
    void resetRows() override;
    QCheckBox *tick(int channel) const override { return m_ticks[channel]; }
    void showModel(const std::string &name) override;
    // The up-down owns a frame rate; the panel beside it shows each change of
    // it, and its rate when it is shown, and keeps none of its own.
    void followFrameRate(const UpDown *upDown, Panel *panel);
    void showFrameRate(const UpDown *upDown, Panel *panel);
    // Lowers every frame rate of the first rows above the video system's limit
    // and narrows the ranges to it; rates below the limit are kept.
    void limitFrameRates(int limit, int rows);
    int selectedRows() const;

    QGroupBox *m_modelGroup = nullptr;
    QGroupBox *m_streamGroup = nullptr;
    QCheckBox *m_mobileStream = nullptr;
    QGroupBox *m_videoSystemGroup = nullptr;
    QRadioButton *m_ntsc = nullptr;
    QRadioButton *m_pal = nullptr;
    QLabel *m_resolutionHeader = nullptr;
    QLabel *m_qualityHeader = nullptr;
    QLabel *m_frameRateHeader = nullptr;
    QLabel *m_hourHeader = nullptr;
    QGroupBox *m_hotKeyGroup = nullptr;
    EditComboBox *m_hotKeyResolution = nullptr;
    QPushButton *m_hotKeySetResolution = nullptr;
    EditComboBox *m_hotKeyQuality = nullptr;
    QPushButton *m_hotKeySetQuality = nullptr;
    Panel *m_hotKeyFrameRatePanel = nullptr;
    UpDown *m_hotKeyFrameRate = nullptr;
    QPushButton *m_hotKeySetFrameRate = nullptr;

    ChannelArray<QCheckBox, RowCount> m_ticks;
    ChannelArray<EditComboBox, RowCount> m_resolutions;
    ChannelArray<EditComboBox, RowCount> m_qualities;
    ChannelArray<UpDown, RowCount> m_frameRates;
    ChannelArray<Panel, RowCount> m_frameRatePanels;
    ChannelArray<QLabel, RowCount> m_hourFigures;
};
