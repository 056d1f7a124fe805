#pragma once

#include "catalogue/Catalogue.h"

#include <QWidget>

#include <initializer_list>
#include <string>
#include <string_view>

class EditComboBox;
class Placement;
class QPushButton;
class QTabWidget;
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
// their model choice sets, the buttons that wait for a model, warnings.
class RecorderPage : public QWidget
{
    Q_OBJECT

public:
    // The channel rows of the Hybrid and DVR pages, and the NVR page's left column.
    static constexpr int PageRowCount = 16;

    // The first thing to do is to choose a recorder.
    virtual void focusModelSelector() = 0;
    // Shown again after another page: chooses the model its box names, if the
    // catalogue has it, over the rows as the user left them.
    virtual void resumeModel() = 0;

protected:
    // Joins the tabs as the page with this object name and tab caption.
    RecorderPage(const PageContext &context, const QString &name, std::string_view tabCaption);

    // Whether the page is the one shown: each handler acts only for its own page.
    bool isCurrent() const;
    const rp::Catalogue &catalogue() const { return *m_catalogue; }
    const Selection &selection() const { return *m_selection; }
    void select(std::string model, int channelCount);
    // Rows a hot key acts on: the model's, none while no model is chosen.
    int hotKeyRowCount() const;
    // Disabled while no model is chosen on this page, saying why.
    void waitForModel(std::initializer_list<QPushButton *> buttons);
    void showWarning(const QString &text);
    // Fills the model selector with the page's models, none chosen, and the
    // disk-size selector with the listed sizes, the default shown.
    void offerChoices(EditComboBox *model, EditComboBox *diskSize, rp::Page page) const;

private:
    QTabWidget *m_tabs;
    Selection *m_selection;
    const rp::Catalogue *m_catalogue;
};
