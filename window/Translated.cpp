/*
 * Lets the core's marked texts reach the window in the user's language: translate() wraps
 * QCoreApplication::translate as the rp::Translate that the core's render functions take, and each
 * text() overload renders its argument with it into a QString.
 */
#include "window/Translated.h"

#include <QCoreApplication>

rp::Translate Translated::translate()
{
    return [](const char *context, const char *source) {
        return QCoreApplication::translate(context, source).toStdString();
    };
}

QString Translated::text(rp::Source source)
{
    return QCoreApplication::translate(source.context, source.text);
}

QString Translated::text(const rp::Phrase &phrase)
{
    return QString::fromStdString(rp::render(phrase, translate()));
}

QString Translated::text(const rp::Paragraph &paragraph)
{
    return QString::fromStdString(rp::render(paragraph, translate()));
}

QString Translated::text(const rp::Cell &cell)
{
    return QString::fromStdString(rp::render(cell, translate()));
}
