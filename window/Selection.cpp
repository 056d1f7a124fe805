/*
 * Stores or clears the chosen model and its channel count, then emits changed.
 */
#include "window/Selection.h"

void Selection::choose(std::string model, int channelCount)
{
    m_model = std::move(model);
    m_channelCount = channelCount;
    emit changed();
}

void Selection::clear()
{
    m_channelCount = 0;
    m_model.clear();
    emit changed();
}
