#pragma once
// The report's own PDF writer: pages of texts, rules and frames (all a report
// page holds), written to the file as they come, so that a report of any
// length holds one page at a time. Each font the pages use is embedded as a
// subset of its font file (the glyphs used, nothing else), and every text is
// set with the advances the layout measured it with (reporttext.h): what the
// layout cut to fit its box fits it in the PDF. Every glyph carries the
// characters it stands for, so text can be searched and copied out of the
// file. A font without TrueType outlines has its glyphs drawn as shapes.
//
// Qt's own PDF writer places every glyph with an instruction of its own and
// costs far more than the layout for a long list; this one writes a text as
// one string.

#include "reportengine/reportlayout.h"

#include <QSizeF>
#include <QString>
#include <QVector>
#include <memory>

namespace hotel::report {

class PdfWriter {
public:
    // Creates the file; throws ReportError naming it when it cannot be written.
    PdfWriter(const QString& path, const QString& title, const QString& creator);
    // A writer let go before finish() (the report failed) removes its file.
    ~PdfWriter();
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    // One page of `sizeMm`; the items' positions are mm from its top left
    // corner. Written into the file as it comes, on the caller's thread.
    // `countToCome`: a text of the page may hold the page-count mark (see
    // setPageCountMark); without it no text is looked through for one.
    void page(const QVector<ReportItem>& items, const QSizeF& sizeMm, bool countToCome = true);
    void page(QVector<ReportItem>&& items, const QSizeF& sizeMm, bool countToCome = true);
    // Writes the fonts and the page tree and closes the file; throws
    // ReportError naming it when it cannot be completed.
    void finish();

    int pageCount() const;

    // A text holding `mark` shows the file's page count in its place: the
    // count is filled in when the file is complete (a report written in one
    // pass, its pages not yet counted when the first goes out).
    void setPageCountMark(QChar mark);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace hotel::report
