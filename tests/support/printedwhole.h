#pragma once
// A laid-out page as its reader sees each value: a value is printed whole
// when every word of it is a word of a printed text (a text that grows may
// wrap a value over lines at its blanks; one cut short, or a number set as
// "###", loses the word it cut).

#include "reportengine/reportlayout.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace hotel::test {

inline QSet<QString> printedWords(const report::ReportDocument& doc)
{
    QSet<QString> words;
    for (const report::ReportPage& p : doc.pages)
        for (const report::ReportItem& it : p.items)
            if (it.kind == report::ReportItem::Text)
                for (const QString& w : it.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    words.insert(w);
    return words;
}

// Each value printed whole somewhere on the document's pages, and no text
// of any page set as "###".
inline void expectPrintedWhole(const report::ReportDocument& doc, const QStringList& values)
{
    const QSet<QString> words = printedWords(doc);
    for (const QString& v : values)
        for (const QString& w : v.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_TRUE(words.contains(w)) << "\"" << qPrintable(v) << "\" is not printed whole on\n"
                                           << qPrintable(doc.text());
    for (const report::ReportPage& p : doc.pages)
        for (const report::ReportItem& it : p.items)
            EXPECT_FALSE(it.overflow || it.text.contains(QLatin1String("###")))
                << qPrintable(it.text) << " on\n" << qPrintable(doc.text());
}

}  // namespace hotel::test
