#pragma once
// What a list box shows of its texts: the width its style gives the text
// (the edit field, less the line edit's margins when it takes typed text),
// and the texts, the one shown and the ones listed, wider than that.

#include <QComboBox>
#include <QFontMetrics>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace hotel::test {

inline int comboTextRoom(const QComboBox* c)
{
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    int room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
    if (c->isEditable())
        room -= 4;  // QLineEdit's horizontal margin, two pixels a side
    return room;
}

// "box "text" needs N px, shows M" for each text of the box wider than
// `room` (the box's own text room when -1).
inline QStringList cutComboTexts(const QComboBox* c, int room = -1)
{
    if (room < 0)
        room = comboTextRoom(c);
    const QFontMetrics fm(c->font());
    QStringList texts{c->currentText()};
    for (int i = 0; i < c->count(); ++i)
        texts << c->itemText(i);
    QStringList out;
    QSet<QString> seen;
    for (const QString& text : texts) {
        if (text.trimmed().isEmpty() || seen.contains(text))
            continue;
        seen.insert(text);
        const int needs = fm.horizontalAdvance(text);
        if (needs > room + 1)
            out << QStringLiteral("%1 \"%2\" needs %3 px, shows %4").arg(c->objectName(), text).arg(needs).arg(room);
    }
    return out;
}

}  // namespace hotel::test
