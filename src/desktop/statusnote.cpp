/*
 * Keeps the latest note and the function that displays it in function-local statics; the note is
 * stored first, so it is kept even with no function installed.
 */
#include "desktop/statusnote.h"

namespace hotel::ui {

namespace {

std::function<void(const QString&)>& line()
{
    static std::function<void(const QString&)> show;
    return show;
}

QString& last()
{
    static QString text;
    return text;
}

}  // namespace

void statusNote(const QString& text)
{
    last() = text;
    if (line())
        line()(text);
}

void setStatusLine(std::function<void(const QString&)> show) { line() = std::move(show); }

QString lastStatusNote() { return last(); }

void clearStatusNote() { last().clear(); }

void withdrawStatusNote(const QString& text)
{
    // Only a matching note is blanked; a newer one stays.
    if (!text.isEmpty() && last() == text)
        statusNote(QString());
}

}  // namespace hotel::ui
