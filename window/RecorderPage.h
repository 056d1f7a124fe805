#pragma once

#include "catalogue/Catalogue.h"
#include "estimate/PageEstimate.h"

#include <QWidget>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EditComboBox;
class Placement;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class ReportPanel;
class Selection;

// What the window lends each page: the tabs it joins, the selection the pages
// share, the catalogue, where its controls go, and the program and version its
// reports are headed with.
struct PageContext {
    QTabWidget *tabs;
    Selection *selection;
    const rp::Catalogue *catalogue;
    const Placement *layout;
    QFont font;
    std::string program;
    std::string version;
};

// What the three tab pages share: their place among the tabs, the selection
// their model choice sets, the model box, "Calculate", the ticks and "All",
// the report panel, the buttons that wait for a model, warnings, and the one
// change signal. Each page adds its columns, its hot keys and its estimate.
class RecorderPage : public QWidget
{
    Q_OBJECT

public:
    // The channel rows of the Hybrid and DVR pages, and the NVR page's left column.
    static constexpr int PageRowCount = rp::PageRowLimit;

    // The first thing to do is to choose a recorder.
    void focusModelSelector();
    // Shown again after another page: chooses the model its box names, if the
    // catalogue has it, over the rows as the user left them.
    void resumeModel();

    // The figures of the page as set, shown as "Calculate" shows them but with
    // no over-limit box (the red limit line tells it), whether the page is
    // shown or not; nothing while the model box names no model.
    void showFigures();
    ReportPanel *reportPanel() const { return m_report; }

signals:
    // Any change the user or a hot key makes to the page's settings or its
    // retention period, once the figures shown have been checked against it.
    void settingsChanged();

protected:
    // Joins the tabs as the page with this object name and tab caption.
    RecorderPage(const PageContext &context, const QString &name, std::string_view tabCaption);
    // Once the page's controls are made: offers the page's models and disk
    // sizes, hides the rows, connects the handlers (the shared ones first),
    // gives the selectors their readings, then follows every change.
    void build(rp::Page page);

    // Whether the page is the one shown: each handler acts only for its own page.
    bool isCurrent() const;
    const rp::Catalogue &catalogue() const { return *m_catalogue; }
    const Selection &selection() const { return *m_selection; }
    void select(std::string model, int channelCount);
    // Chooses the model the box names over the rows shown, or nothing for a
    // name the catalogue does not know.
    void selectShownModel();
    // Rows a hot key acts on: the model's, none while no model is chosen.
    int hotKeyRowCount() const;
    // Disabled while no model is chosen on this page, saying why.
    void waitForModel(std::initializer_list<QPushButton *> buttons);
    void showWarning(const QString &text, const QString &detail = {});
    // Shows the rows of the model this name gives, each ticked at its first
    // choices (none for a name the catalogue does not know), and sets m_rows.
    virtual void showModel(const std::string &name) = 0;
    // Hides every row.
    virtual void resetRows() = 0;
    virtual QCheckBox *tick(int channel) const = 0;
    // The page's own handlers, after the shared ones.
    virtual void connectControls() = 0;
    // Gives each selector the reading behind its mark.
    virtual void readSelectors() = 0;

    // A field "Calculate" reads, how the status line names it ("CH02"), and
    // which of the plan's fields it shows.
    struct ReadField {
        EditComboBox *box;
        QString name;
        rp::PageField field;
    };
    // The ticked rows' fields the next "Calculate" reads, in focus order.
    virtual std::vector<ReadField> channelFields() const = 0;
    rp::ReportContext reportContext() const;
    // Whether the settings still give the figures of the page's report.
    virtual bool settingsAsReported() const = 0;
    // The first field of the page's plan that keeps it from being reported.
    virtual std::optional<rp::Refusal> unreadableField() const = 0;
    // The estimate of the page as set, once nothing keeps it from being
    // reported; the box over the limit when asked.
    virtual void estimate(bool warnOverLimit) = 0;

protected slots:
    // "Calculate": the estimate of the chosen model, once every field it reads can be read.
    void calculate();

private slots:
    void chooseModel();
    void tickAllChannels();

protected:
    // The page's status line, at its designed place: what stops "Calculate",
    // or that the figures no longer match the settings.
    void createStatusLine(const Placement &layout, const QString &name, int left, int top,
                          int width, int height);
    // Made by the page, in its focus order.
    EditComboBox *m_model = nullptr;
    QPushButton *m_calculate = nullptr;
    QCheckBox *m_hotKeyAll = nullptr;
    ReportPanel *m_report = nullptr;
    // The rows the model shows.
    int m_rows = 0;
    // For "Calculate" to run first: false while a field it reads cannot be
    // read, which is then marked, named by the status line and, with takeFocus,
    // given the focus.
    bool fieldsReadable(bool takeFocus = true);

private:
    // The fields the next "Calculate" reads, in focus order: the rows', then the disk size.
    std::vector<ReadField> readFields() const;
    // Every change the user makes then reads again whether the report still holds.
    void followSettings();
    void recheckSettings();
    void updateStatus();

    QTabWidget *m_tabs;
    Selection *m_selection;
    const rp::Catalogue *m_catalogue;
    QLabel *m_status = nullptr;
    // The last "Calculate" was stopped by a field it could not read.
    bool m_stopped = false;
};
