// Texts of display fields and lists that the form-text check does not look
// at: the shown text of a line edit or of a combo box's current entry must
// fit into its text area.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <initializer_list>

namespace orvesta::test {

inline QStringList abgeschnittene_feldtexte(std::initializer_list<QWidget*> felder)
{
    QApplication::processEvents();
    QStringList liste;
    for (QWidget* w : felder) {
        QString text;
        int platz = 0;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            text = e->text();
            const int rahmen = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
            const QMargins m = e->textMargins();
            // QLineEdit keeps 2 px on either side of its text.
            platz = e->width() - 2 * rahmen - m.left() - m.right() - 4;
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            text = c->currentText();
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            opt.editable = c->isEditable();
            opt.frame = c->hasFrame();
            platz = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
        } else {
            continue;
        }
        const int braucht = w->fontMetrics().horizontalAdvance(text);
        if (braucht > platz)
            liste << QStringLiteral("%1: \"%2\" needs %3 px, has %4 px").arg(w->objectName(), text).arg(braucht).arg(platz);
    }
    return liste;
}

}  // namespace orvesta::test
