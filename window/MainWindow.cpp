#include "window/MainWindow.h"

#include "window/DvrPage.h"
#include "window/HybridPage.h"
#include "window/Placement.h"
#include "window/Selection.h"
#include "window/VersionBlock.h"

#include "controls/WarningBox.h"
#include "estimate/PlanFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <cstring>

MainWindow::MainWindow(QWidget *owner)
    : QWidget(owner),
      m_selection(new Selection(this))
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
    // On a screen too small for the window, what gets the focus comes into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_scroller->widget()->isAncestorOf(now))
            m_scroller->ensureWidgetVisible(now, 8, 8);
    });
    m_nvr->focusModelSelector();
}

MainWindow::~MainWindow()
{
    // A window destroyed while shown closes only in QWidget's destructor, after
    // the catalogue that the fields' readers use is gone: close it first.
    disconnect(qApp, nullptr, this, nullptr);
    hide();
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
    fill->addWidget(m_scroller);

    m_tabs = layout.place(new QTabWidget(sheet), QStringLiteral("MachinePage"), 0, 0, 665, 689);
    m_tabs->setAccessibleName(QStringLiteral("Recorder type"));

    // The caption and the reports name the same version: on Windows the one in
    // the executable's version block, elsewhere the build's. A malformed version
    // leaves the title alone.
    const QString caption = captionFromVersion(VersionBlock::programFileVersion());
    const QString version = caption.mid(int(std::strlen(Title))).trimmed();
    setWindowTitle(caption);
    const PageContext context{m_tabs,   m_selection, &m_catalogue,         &layout,
                              pageFont, Title,       version.toStdString()};
    // Each page joins the tabs as it is made, in the tabs' order.
    m_nvr = new NvrPage(context);
    m_dvr = new DvrPage(context);
    m_hybrid = new HybridPage(context);
    m_tabs->setCurrentWidget(m_nvr);

    // Neither wider nor taller than the pages.
    sheet->resize(m_tabs->width(), m_tabs->y() + m_tabs->height());
    m_scroller->setWidget(sheet);
    setFixedSize(sheet->size());
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        fitScreen();
        connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::fitScreen,
                Qt::UniqueConnection);
    }
}

void MainWindow::fitScreen()
{
    const QScreen *shownOn = screen();
    if (!shownOn)
        return;
    const QSize full = m_scroller->widget()->size();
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
    const QSize most = full
                       + QSize(full.height() > room.height() ? bar : 0,
                               full.width() > room.width() ? bar : 0);
    setMinimumSize(most.boundedTo(QSize(320, 240)));
    setMaximumSize(most);
    resize(most.boundedTo(room));
}

QString MainWindow::captionFromVersion(const QString &fileVersion)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})(?:\\.(\\d{1,5}))?$"));
    const QRegularExpressionMatch match = pattern.match(fileVersion);
    if (!match.hasMatch())
        return QString::fromLatin1(Title);
    // Each part of a file version is a 16-bit number, shown without leading zeros.
    QStringList parts;
    for (int i = 1; i <= 3; ++i) {
        const uint value = match.captured(i).toUInt();
        if (value > 0xFFFF)
            return QString::fromLatin1(Title);
        parts << QString::number(value);
    }
    return QString::fromLatin1(Title) + QLatin1Char(' ') + parts.join(QLatin1Char('.'));
}

const std::string &MainWindow::selectedMachine() const
{
    return m_selection->model();
}

int MainWindow::selectedChannelCount() const
{
    return m_selection->channelCount();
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

void MainWindow::setPlan(const rp::WindowPlan &plan)
{
    QWidget *shown = plan.current == rp::Page::HYBRID ? static_cast<QWidget *>(m_hybrid)
                     : plan.current == rp::Page::DVR  ? static_cast<QWidget *>(m_dvr)
                                                      : static_cast<QWidget *>(m_nvr);
    m_tabs->setCurrentWidget(shown);
    m_nvr->setPlan(plan.nvr);
    m_hybrid->setPlan(plan.hybrid);
    m_dvr->setPlan(plan.dvr);
}

bool MainWindow::openPlan(const QString &path)
{
    QFile file(path);
    QByteArray bytes;
    // One byte past the largest plan is enough to turn a huge file down.
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(qint64(rp::PlanFileMaxBytes) + 1);
    QString error = file.errorString();
    if (file.error() == QFileDevice::NoError) {
        const rp::PlanReading reading =
            rp::readPlanFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        if (reading.document) {
            setPlan(reading.document->plan);
            return true;
        }
        error = QString::fromStdString(reading.error);
    }
    WarningBox::show(this, QStringLiteral("%1 cannot be opened: %2")
                               .arg(QDir::toNativeSeparators(path), error));
    return false;
}
