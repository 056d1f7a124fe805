#pragma once

#include "catalogue/Catalogue.h"
#include "estimate/Plan.h"
#include "estimate/PlanFile.h"
#include "estimate/ReportCaptions.h"
#include "window/NvrPage.h"
#include "window/RecorderPage.h"

#include <QWidget>

#include <string>

class DvrPage;
class HybridPage;
class QMenu;
class QMenuBar;
class QScrollArea;
class QuoteBook;
class QTabWidget;
class Selection;

// The one window: a menu bar over three tab pages (NVR, DVR, Hybrid), the
// catalogue they look models up in, and the model chosen last, which the pages
// share. What is set on the pages can be saved as a plan file and opened again.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *owner = nullptr);
    ~MainWindow() override;

    static constexpr const char *Title = rp::ProgramTitle;
    // "Recording Planner 1.1.0" for "1.1.0.0"; the bare title when the
    // version is missing or malformed.
    static QString captionFromVersion(const QString &fileVersion);

    // What the user has set on every page, and the page shown.
    rp::WindowPlan plan() const;

    // Opens a plan file, after asking to save unsaved changes to the plan
    // shown: every page set as the file says, with its figures. A file that
    // cannot be read is named in the "Warning" box with what is wrong, and the
    // window stays as it was. Whether the plan was opened.
    bool openPlan(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A plan file dragged over any control of the window is the window's:
    // its drags, watched where they come in.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void changePage();
    // As designed where the screen has room for it; else as large as the
    // screen allows and resizable, the pages scrolled to.
    void fitScreen();
    void newPlan();
    void choosePlan();
    bool save();
    bool saveAs();
    void showAbout();
    void checkModified();

private:
    void createPages();
    void addPages();
    void createMenus();
    // The menu bar over the pages, each at its full size.
    QSize designedSize() const;
    void fillRecentMenu();
    void fillReportMenu();
    void openRecent(const QString &path);
    // Each change the user can make to a page's plan checks it against the file.
    void watchPages();
    // The pages as the window opens them, without a file.
    void replacePages();
    // Whether the plan shown may be replaced: nothing unsaved, or the user
    // saved or discarded it.
    bool mayReplacePlan();
    bool loadPlan(const QString &path, bool ask);
    void showDocument(const rp::PlanDocument &document);
    bool saveTo(const QString &path);
    void useFile(const QString &path);
    void showCaption();
    QString planFolder() const;
    rp::PlanDocument document() const;

    // The model tables, built once for the program: the pages' fields read
    // them until the last widget is gone, after the window's own members.
    static const rp::Catalogue &catalogue();
    Selection *m_selection;
    QuoteBook *m_quote;
    QScrollArea *m_scroller = nullptr;
    QTabWidget *m_tabs = nullptr;
    NvrPage *m_nvr = nullptr;
    DvrPage *m_dvr = nullptr;
    HybridPage *m_hybrid = nullptr;
    QFont m_pageFont;
    // "Recording Planner 1.1.0", or the bare title.
    QString m_caption;
    QMenuBar *m_menuBar = nullptr;
    QMenu *m_recentMenu = nullptr;
    QMenu *m_reportMenu = nullptr;
    QString m_file;
    // What the file holds, as the window showed it when opened or saved.
    rp::PlanDocument m_saved;
    // Set while a plan is shown, whose steps are not changes.
    bool m_showing = false;
};
