#pragma once

#include <QObject>

#include <string>

// The model chosen last, shared by the three pages: a choice on a page sets
// it; a change of page clears it, and the page shown then chooses the model
// its box still names. While none is chosen, "Calculate" and the hot keys of
// every page do nothing.
class Selection : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const std::string &model() const { return m_model; }
    int channelCount() const { return m_channelCount; }
    bool chosen() const { return !m_model.empty(); }
    // The rows a hot key acts on: the model's, none while no model is chosen.
    int hotKeyRows() const { return chosen() ? m_channelCount : 0; }

    void choose(std::string model, int channelCount);
    void clear();

signals:
    void changed();

private:
    std::string m_model;
    int m_channelCount = 0;
};
