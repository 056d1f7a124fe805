#pragma once

#include "catalogue/Catalogue.h"
#include "estimate/Plan.h"
#include "window/NvrPage.h"
#include "window/RecorderPage.h"

#include <QWidget>

#include <string>

class DvrPage;
class HybridPage;
class QScrollArea;
class QTabWidget;
class Selection;

// The one window: three tab pages (NVR, DVR, Hybrid), the catalogue they look
// models up in, and the model chosen last, which the pages share.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *owner = nullptr);
    ~MainWindow() override;

    static constexpr const char *Title = "Recording Planner";
    // "Recording Planner 1.1.0" for "1.1.0.0"; the bare title when the
    // version is missing or malformed.
    static QString captionFromVersion(const QString &fileVersion);

    static constexpr int NVRRowCount = NvrPage::RowCount;
    static constexpr int PageRowCount = RecorderPage::PageRowCount;

    // The model chosen last on the page shown, empty when none; its rows.
    const std::string &selectedMachine() const;
    int selectedChannelCount() const;

    // What the user has set on every page, and the page shown.
    rp::WindowPlan plan() const;
    // Shows the plan's page and sets every page as the plan says; the shown
    // page's model is then chosen, as if picked there.
    void setPlan(const rp::WindowPlan &plan);

    // Reads a plan file and sets the pages from it; a file that cannot be read
    // is explained in the "Warning" box and leaves the window as it was.
    bool openPlan(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void changePage();
    // As designed where the screen has room for it; else as large as the
    // screen allows and resizable, the pages scrolled to.
    void fitScreen();

private:
    void createPages();

    rp::Catalogue m_catalogue;
    Selection *m_selection;
    QScrollArea *m_scroller = nullptr;
    QTabWidget *m_tabs = nullptr;
    NvrPage *m_nvr = nullptr;
    DvrPage *m_dvr = nullptr;
    HybridPage *m_hybrid = nullptr;
};
