#include "window/MainWindow.h"

#include "controls/WarningBox.h"
#include "window/DialogFolder.h"
#include "window/DvrPage.h"
#include "window/HybridPage.h"
#include "window/Placement.h"
#include "window/PlanReader.h"
#include "window/QuoteBook.h"
#include "window/RecentPlans.h"
#include "window/ReportActions.h"
#include "window/ReportMenu.h"
#include "window/ReportPanel.h"
#include "window/Selection.h"
#include "window/VersionBlock.h"
#include "window/WholeFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <array>

MainWindow::MainWindow(QWidget *owner)
    : QWidget(owner),
      m_selection(new Selection(this)),
      m_quote(new QuoteBook(this))
{
    setObjectName(QStringLiteral("Form1"));
    // A fixed window: minimise, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(Title));
    // Every control as the window opens: column headers, "Hot Key" and "Report"
    // groups hidden, the NVR report under "Select Record", the size fixed.
    createPages();
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::changePage);
    createMenus();
    // On a screen too small for the window, what gets the focus comes into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_scroller->widget()->isAncestorOf(now))
            m_scroller->ensureWidgetVisible(now, 8, 8);
    });
    m_nvr->focusModelSelector();
    // The window system's drags reach a window that takes drops; a plan file
    // is then taken before the control under the pointer sees it (see showEvent).
    setAcceptDrops(true);
}

MainWindow::~MainWindow()
{
    // The focus moves as the children go, after m_scroller's view is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

const rp::Catalogue &MainWindow::catalogue()
{
    static const rp::Catalogue tables;
    return tables;
}

void MainWindow::createPages()
{
#ifdef Q_OS_WIN
    // Windows has no family "Sans Serif", and with it editable selectors draw no text;
    // its own UI face, else the one older systems and Wine carry.
    QFont windowFont;
    windowFont.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Tahoma")});
#else
    QFont windowFont(QStringLiteral("Sans Serif"));
#endif
    windowFont.setStyleHint(QFont::SansSerif);
    windowFont.setPixelSize(11);
    setFont(windowFont);

    QFont pageFont = windowFont;
    pageFont.setPixelSize(13);
    const Placement layout = Placement::forFont(pageFont, *style());

    // The pages sit on a sheet that scrolls where the screen is smaller than
    // the window; elsewhere the sheet fills the window and nothing scrolls.
    m_scroller = new QScrollArea(this);
    m_scroller->setObjectName(QStringLiteral("PageScroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    auto *sheet = new QWidget;
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(m_scroller);

    m_tabs = layout.place(new QTabWidget(sheet), QStringLiteral("MachinePage"), 0, 0, 665, 689);
    m_tabs->setAccessibleName(tr("Recorder type"));

    // The caption and the reports name the same version: on Windows the one in
    // the executable's version block, elsewhere the build's. A malformed version
    // leaves the title alone.
    m_caption = captionFromVersion(VersionBlock::programFileVersion());
    setWindowTitle(m_caption);
    m_pageFont = pageFont;
    addPages();

    // Neither wider nor taller than the pages.
    sheet->resize(m_tabs->width(), m_tabs->y() + m_tabs->height());
    m_scroller->setWidget(sheet);
    setFixedSize(sheet->size());
}

QSize MainWindow::designedSize() const
{
    const QSize pages = m_scroller->widget()->size();
    return {pages.width(), (m_menuBar ? m_menuBar->sizeHint().height() : 0) + pages.height()};
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        fitScreen();
        connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::fitScreen,
                Qt::UniqueConnection);
        // A drag comes to the window before the control under the pointer:
        // a field that takes dropped text would take a plan file's name.
        windowHandle()->installEventFilter(this);
    }
}

void MainWindow::fitScreen()
{
    const QScreen *shownOn = screen();
    if (!shownOn)
        return;
    // The menu bar stays above the pages and does not scroll with them.
    const QSize full = designedSize();
    // The window system's frame around the window; before it has drawn one,
    // a title bar's height.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    QSize border(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (border.isNull())
        border.setHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    const QSize room = shownOn->availableGeometry().size() - border;
    if (full.width() <= room.width() && full.height() <= room.height()) {
        setFixedSize(full);
        return;
    }
    // No larger than the pages with the scroll bars they need, no larger
    // than the screen, and smaller at the user's wish.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroller);
    const QSize most =
        full
        + QSize(full.height() > room.height() ? bar : 0, full.width() > room.width() ? bar : 0);
    setMinimumSize(most.boundedTo(QSize(320, 240)));
    setMaximumSize(most);
    resize(most.boundedTo(room));
}

void MainWindow::addPages()
{
    const Placement layout = Placement::forFont(m_pageFont, *style());
    const QString version = VersionBlock::shownVersion(VersionBlock::programFileVersion());
    const PageContext context{m_tabs,     m_selection, &catalogue(),         &layout,
                              m_pageFont, Title,       version.toStdString()};
    // Each page joins the tabs as it is made, in the tabs' order.
    m_nvr = new NvrPage(context);
    m_dvr = new DvrPage(context);
    m_hybrid = new HybridPage(context);
    m_tabs->setCurrentWidget(m_nvr);
    for (RecorderPage *page : std::array<RecorderPage *, 3>{m_nvr, m_hybrid, m_dvr})
        page->reportPanel()->actions()->setQuote(m_quote);
    watchPages();
}

QString MainWindow::captionFromVersion(const QString &fileVersion)
{
    const QString version = VersionBlock::shownVersion(fileVersion);
    if (version.isEmpty())
        return QString::fromLatin1(Title);
    return QString::fromLatin1(Title) + QLatin1Char(' ') + version;
}

void MainWindow::changePage()
{
    // The page shown takes up its own model again, rows untouched, so that
    // "Calculate" and the hot keys work as they did before the user left it.
    m_selection->clear();
    if (auto *page = qobject_cast<RecorderPage *>(m_tabs->currentWidget()))
        page->resumeModel();
}

rp::WindowPlan MainWindow::plan() const
{
    rp::WindowPlan plan;
    const QWidget *shown = m_tabs->currentWidget();
    plan.current = shown == m_hybrid ? rp::Page::HYBRID
                   : shown == m_dvr  ? rp::Page::DVR
                                     : rp::Page::NVR;
    plan.nvr = m_nvr->plan();
    plan.hybrid = m_hybrid->plan();
    plan.dvr = m_dvr->plan();
    return plan;
}

// The plan's file: the menu bar, opening, saving, the caption.

namespace {

const QString PlanSuffix = QStringLiteral("rplan");

QString planFilter()
{
    return MainWindow::tr("Recording Planner plans (*.rplan)");
}

// The plan file among what is dragged: the first local file named *.rplan.
QString draggedPlan(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile()
            && QFileInfo(url.toLocalFile()).suffix().compare(PlanSuffix, Qt::CaseInsensitive) == 0)
            return url.toLocalFile();
    }
    return QString();
}

// Whether two documents hold the same settings: the page shown is where the
// user looks, not what the plan says.
bool sameSettings(rp::PlanDocument a, const rp::PlanDocument &b)
{
    a.plan.current = b.plan.current;
    return a == b;
}

} // namespace

void MainWindow::createMenus()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("MenuBar"));
    const auto action = [this](QMenu *menu, const char *name, const QString &text,
                               const QKeySequence &key, auto slot) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    QMenu *plan = m_menuBar->addMenu(tr("&Plan"));
    plan->setObjectName(QStringLiteral("PlanMenu"));
    action(plan, "NewPlanAction", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N),
           &MainWindow::newPlan);
    action(plan, "OpenPlanAction", tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O),
           &MainWindow::choosePlan);
    m_recentMenu = plan->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName(QStringLiteral("RecentPlansMenu"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    // A menu that is empty until it opens would not open: it holds its entries from the start.
    fillRecentMenu();
    plan->addSeparator();
    action(plan, "SavePlanAction", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
           &MainWindow::save);
    action(plan, "SavePlanAsAction", tr("Save &As..."),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &MainWindow::saveAs);
    plan->addSeparator();
    QAction *quit = action(plan, "QuitAction", tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                           &QWidget::close);
    quit->setMenuRole(QAction::QuitRole);

    // The Report menu of the page shown.
    m_reportMenu = m_menuBar->addMenu(tr("&Report"));
    m_reportMenu->setObjectName(QStringLiteral("ReportMenu"));
    connect(m_reportMenu, &QMenu::aboutToShow, this, &MainWindow::fillReportMenu);
    fillReportMenu();

    QMenu *help = m_menuBar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    action(help, "AboutAction", tr("&About"), QKeySequence(), &MainWindow::showAbout)
        ->setMenuRole(QAction::AboutRole);

    // The button that shows the menus a narrow bar cannot; Qt leaves it unnamed.
    if (auto *more = m_menuBar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button")))
        more->setAccessibleName(tr("More menus"));

    // Above the pages, which keep their places: the window grows by its height.
    layout()->setMenuBar(m_menuBar);
    setFixedSize(designedSize());
    connect(m_quote, &QuoteBook::changed, this, &MainWindow::checkModified);
}

void MainWindow::fillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList paths = RecentPlans::list();
    for (int i = 0; i < paths.size(); ++i) {
        QString shown = QDir::toNativeSeparators(paths[i]);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *entry = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        entry->setObjectName(QStringLiteral("RecentPlan%1").arg(i + 1));
        const QString path = paths[i];
        connect(entry, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    if (paths.isEmpty()) {
        QAction *none = m_recentMenu->addAction(tr("No recent plans"));
        none->setObjectName(QStringLiteral("NoRecentPlans"));
        none->setEnabled(false);
    }
}

void MainWindow::fillReportMenu()
{
    m_reportMenu->clear();
    auto *page = static_cast<RecorderPage *>(m_tabs->currentWidget());
    ReportMenu::addEntries(m_reportMenu, page->reportPanel()->actions());
}

void MainWindow::watchPages()
{
    for (RecorderPage *page : std::array<RecorderPage *, 3>{m_nvr, m_hybrid, m_dvr})
        connect(page, &RecorderPage::settingsChanged, this, &MainWindow::checkModified);
}

void MainWindow::checkModified()
{
    if (!m_showing && !m_file.isEmpty())
        setWindowModified(!sameSettings(document(), m_saved));
}

rp::PlanDocument MainWindow::document() const
{
    rp::PlanDocument document{plan(), {}, m_quote->details()};
    document.retentionDays[std::size_t(rp::Page::NVR)] = m_nvr->reportPanel()->retentionDays();
    document.retentionDays[std::size_t(rp::Page::HYBRID)] =
        m_hybrid->reportPanel()->retentionDays();
    document.retentionDays[std::size_t(rp::Page::DVR)] = m_dvr->reportPanel()->retentionDays();
    document.recordingSchedules[std::size_t(rp::Page::NVR)] =
        m_nvr->reportPanel()->recordingSchedule();
    document.recordingSchedules[std::size_t(rp::Page::HYBRID)] =
        m_hybrid->reportPanel()->recordingSchedule();
    document.recordingSchedules[std::size_t(rp::Page::DVR)] =
        m_dvr->reportPanel()->recordingSchedule();
    return document;
}

void MainWindow::replacePages()
{
    // Pages made anew look as at the start (no column headers, hot keys or
    // report), which no plan set on a used page brings back.
    // Controls made inside a widget already on screen stay hidden until shown
    // one by one; made inside hidden tabs, they show with the tabs.
    m_tabs->hide();
    // A page joins the tabs before it is whole, and those going are half gone:
    // neither takes up its model; the new page shown does, once all are made.
    disconnect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::changePage);
    for (RecorderPage *page : std::array<RecorderPage *, 3>{m_nvr, m_hybrid, m_dvr}) {
        m_tabs->removeTab(m_tabs->indexOf(page));
        delete page;
    }
    addPages();
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::changePage);
    changePage();
    m_tabs->show();
    fillReportMenu();
}

void MainWindow::showDocument(const rp::PlanDocument &document)
{
    m_showing = true;
    replacePages();
    const rp::WindowPlan &plan = document.plan;
    QWidget *shown = plan.current == rp::Page::HYBRID ? static_cast<QWidget *>(m_hybrid)
                     : plan.current == rp::Page::DVR  ? static_cast<QWidget *>(m_dvr)
                                                      : static_cast<QWidget *>(m_nvr);
    m_tabs->setCurrentWidget(shown);
    m_quote->setDetails(document.quote);
    // A page left as it was made stays so, as it was when saved.
    if (!(m_nvr->plan() == plan.nvr))
        m_nvr->setPlan(plan.nvr);
    if (!(m_hybrid->plan() == plan.hybrid))
        m_hybrid->setPlan(plan.hybrid);
    if (!(m_dvr->plan() == plan.dvr))
        m_dvr->setPlan(plan.dvr);
    for (const rp::Page key : {rp::Page::NVR, rp::Page::HYBRID, rp::Page::DVR}) {
        RecorderPage *page = key == rp::Page::HYBRID ? static_cast<RecorderPage *>(m_hybrid)
                             : key == rp::Page::DVR  ? static_cast<RecorderPage *>(m_dvr)
                                                     : static_cast<RecorderPage *>(m_nvr);
        page->showFigures();
        if (const std::optional<int> days = document.retentionDays[std::size_t(key)])
            page->reportPanel()->setRetentionDays(*days,
                                                  document.recordingSchedules[std::size_t(key)]);
    }
    static_cast<RecorderPage *>(shown)->focusModelSelector();
    m_showing = false;
}

bool MainWindow::mayReplacePlan()
{
    if (m_file.isEmpty() || !isWindowModified())
        return true;
    QMessageBox ask(
        QMessageBox::Warning, m_caption,
        tr("The plan %1 has changes that are not saved.").arg(QFileInfo(m_file).fileName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setObjectName(QStringLiteral("SaveChangesBox"));
    ask.setTextFormat(Qt::PlainText);
    ask.setInformativeText(tr("Save them first?"));
    ask.setDefaultButton(QMessageBox::Save);
    ask.setEscapeButton(QMessageBox::Cancel);
    switch (ask.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (mayReplacePlan())
        event->accept();
    else
        event->ignore();
}

void MainWindow::newPlan()
{
    if (!mayReplacePlan())
        return;
    m_showing = true;
    replacePages();
    m_nvr->focusModelSelector();
    m_showing = false;
    m_quote->setDetails({});
    m_file.clear();
    m_saved = {};
    showCaption();
}

bool MainWindow::openPlan(const QString &path)
{
    return loadPlan(path, true);
}

bool MainWindow::loadPlan(const QString &path, bool ask)
{
    // Named in full in the message, however the path was given.
    const PlanReader::Reading read = PlanReader::read(QFileInfo(path).absoluteFilePath());
    if (!read.document) {
        WarningBox::show(this, read.message);
        return false;
    }
    // Asked once the file is known to be a plan: a bad one changes nothing.
    if (ask && !mayReplacePlan())
        return false;
    showDocument(*read.document);
    useFile(path);
    return true;
}

void MainWindow::openRecent(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        RecentPlans::remove(path);
        fillRecentMenu();
        WarningBox::show(this, tr("%1 is no longer there; it has been taken off the recent plans.")
                                   .arg(QDir::toNativeSeparators(path)));
        return;
    }
    openPlan(path);
}

void MainWindow::choosePlan()
{
    if (!mayReplacePlan())
        return;
    QFileDialog dialog(this, tr("Open Plan"), planFolder(),
                       planFilter() + QStringLiteral(";;") + tr("All files (*)"));
    dialog.setObjectName(QStringLiteral("OpenPlanDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    loadPlan(dialog.selectedFiles().constFirst(), false);
}

bool MainWindow::save()
{
    return m_file.isEmpty() ? saveAs() : saveTo(m_file);
}

bool MainWindow::saveAs()
{
    const QString offered = m_file.isEmpty()
                                ? QDir(planFolder()).filePath(tr("Plan") + QStringLiteral(".rplan"))
                                : m_file;
    QFileDialog dialog(this, tr("Save Plan As"), offered, planFilter());
    dialog.setObjectName(QStringLiteral("SavePlanDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(PlanSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return saveTo(dialog.selectedFiles().constFirst());
}

bool MainWindow::saveTo(const QString &path)
{
    const rp::PlanDocument saved = document();
    const QString reason = WholeFile::write(
        path, QByteArray::fromStdString(rp::writePlanFile(saved, m_caption.toStdString())));
    if (!reason.isEmpty()) {
        WarningBox::show(this, tr("The plan could not be saved as %1 (%2). Nothing was written: "
                                  "an older file of that name is unchanged.")
                                   .arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    useFile(path);
    return true;
}

void MainWindow::useFile(const QString &path)
{
    m_file = QFileInfo(path).absoluteFilePath();
    m_saved = document();
    RecentPlans::add(m_file);
    fillRecentMenu();
    showCaption();
}

void MainWindow::showCaption()
{
    if (m_file.isEmpty()) {
        setWindowTitle(m_caption);
        setWindowModified(false);
        return;
    }
    // "[*]" in a name is shown as it stands, not as the mark.
    QString name = QFileInfo(m_file).fileName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name + QStringLiteral("[*] - ") + m_caption);
    setWindowModified(false);
}

QString MainWindow::planFolder() const
{
    return DialogFolder::startIn(m_file.isEmpty() ? QString() : QFileInfo(m_file).absolutePath());
}

void MainWindow::showAbout()
{
    QMessageBox about(QMessageBox::NoIcon, tr("About %1").arg(QString::fromLatin1(Title)),
                      m_caption, QMessageBox::Ok, this);
    about.setObjectName(QStringLiteral("AboutBox"));
    about.setTextFormat(Qt::PlainText);
    about.setInformativeText(
        tr("Plans the disk a video recorder needs for its channels.\n\n"
           "Copyright (c) 2026 The Recording Planner developers. Released under the MIT "
           "License.\n\nBuilt with Qt %1, running on Qt %2.")
            .arg(QString::fromLatin1(QT_VERSION_STR), QString::fromLatin1(qVersion())));
    const QIcon icon = windowIcon();
    if (!icon.isNull())
        about.setIconPixmap(icon.pixmap(64, 64));
    about.exec();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != windowHandle()
        || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return QWidget::eventFilter(watched, event);
    auto *drop = static_cast<QDropEvent *>(event);
    const QString path = draggedPlan(drop->mimeData());
    if (path.isEmpty())
        return QWidget::eventFilter(watched, event);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // Opened once the drop is over: the drag's source waits for its end,
    // and opening may ask about unsaved changes.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, path] { openPlan(path); });
    return true;
}
