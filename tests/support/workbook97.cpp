/*
 * Reads the first sheet of an .xls file through FreeXL into a plain value that outlives the file's
 * handle. readWorkbook97 takes the version, sheet count and sheet name, then fills a map of cells,
 * in which `at` looks one up. A file that can't be opened, or has no first sheet to select, comes
 * back with `opened` false and `error` set; nothing is thrown for it.
 */
#include "support/workbook97.h"

#include <freexl.h>

namespace hotel::test {

const Workbook97Cell& Workbook97::at(unsigned row, unsigned column) const
{
    // Static because a reference to it is returned: a local one would be gone when the caller
    // reads it.
    static const Workbook97Cell empty;
    const auto it = cells.find({row, column});
    return it == cells.end() ? empty : it->second;
}

Workbook97 readWorkbook97(const QString& path)
{
    Workbook97 book;
    const void* handle = nullptr;
    const int opened = freexl_open(path.toLocal8Bit().constData(), &handle);
    if (opened != FREEXL_OK) {
        book.error = QStringLiteral("the reader refused the file (%1)").arg(opened);
        if (handle)
            freexl_close(handle);
        return book;
    }
    unsigned int info = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_VERSION, &info) == FREEXL_OK)
        book.biffVersion = int(info);
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &info) == FREEXL_OK)
        book.sheets = int(info);
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle, 0, &name) == FREEXL_OK && name)
        book.sheetName = QString::fromUtf8(name);
    // Dimensions and cell values are those of the selected sheet, so it is selected before either
    // is asked for.
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK) {
        book.error = QStringLiteral("the reader found no first sheet");
        freexl_close(handle);
        return book;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    freexl_worksheet_dimensions(handle, &rows, &columns);
    book.rows = rows;
    book.columns = columns;
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK)
                continue;
            Workbook97Cell cell;
            switch (v.type) {
            case FREEXL_CELL_INT:
                cell.kind = Workbook97Cell::Whole;
                cell.number = v.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                cell.kind = Workbook97Cell::Number;
                cell.number = v.value.double_value;
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT: cell.kind = Workbook97Cell::Text; break;
            case FREEXL_CELL_DATE: cell.kind = Workbook97Cell::Date; break;
            case FREEXL_CELL_DATETIME: cell.kind = Workbook97Cell::DateTime; break;
            case FREEXL_CELL_TIME: cell.kind = Workbook97Cell::Time; break;
            // This continues the column loop, not the switch, so a cell of no listed type is never
            // stored.
            default: continue;
            }
            // The texts, dates and times come as UTF-8 text.
            if (cell.kind != Workbook97Cell::Whole && cell.kind != Workbook97Cell::Number)
                cell.text = QString::fromUtf8(v.value.text_value);
            book.cells[{r, c}] = cell;
        }
    // Closed only now: the name and text pointers belong to the handle, and fromUtf8 has copied
    // them by this point.
    freexl_close(handle);
    book.opened = true;
    return book;
}

}  // namespace hotel::test
