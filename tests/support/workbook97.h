#pragma once
// A 97 workbook (.xls) read back by a reader of its own, Debian's FreeXL, not
// by this project's writer: what another program finds in the file.

#include <QString>
#include <map>
#include <utility>

namespace hotel::test {

struct Workbook97Cell {
    enum Kind { Empty, Whole, Number, Text, Date, DateTime, Time } kind = Empty;
    QString text;       // Text; Date as yyyy-mm-dd, DateTime as yyyy-mm-dd hh:mm:ss
    double number = 0;  // Whole, Number
};

struct Workbook97 {
    bool opened = false;
    QString error;        // what the reader said when it could not read the file
    int biffVersion = 0;  // 8 for a 97 workbook
    int sheets = 0;
    QString sheetName;    // the first sheet's
    unsigned rows = 0, columns = 0;
    std::map<std::pair<unsigned, unsigned>, Workbook97Cell> cells;  // (row, column), from 0; no empty cell

    const Workbook97Cell& at(unsigned row, unsigned column) const;
};

Workbook97 readWorkbook97(const QString& path);

}  // namespace hotel::test
