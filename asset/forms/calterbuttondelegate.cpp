/*
 * Serves table cells that hold an aging-model id: the cell is painted with the model's number and
 * edited through a button. The view calls createEditor and then setEditorData, which puts the ids
 * on the button. A release passes from the button's signal through the delegate's slot to the
 * delegate's own signal. What stands in faid at the end is what setModelData writes back.
 */
#include "asset/forms/calterbuttondelegate.h"

#include "asset/calterungsmodell.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

CAlterButton::CAlterButton(QWidget* eltern) : QPushButton(eltern)
{
    QFont schrift = font();
    schrift.setBold(true);
    schrift.setWeight(QFont::Bold);
    setFont(schrift);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::released, this, &CAlterButton::SlotButton);
}

void CAlterButton::SlotButton() { emit button_aktiviert(this); }

CAlterButtonDelegate::CAlterButtonDelegate(QObject* eltern) : QStyledItemDelegate(eltern) {}

// A negative id, such as the button's initial -1, skips the database. A failed read falls through
// to the same prompt text.
QString CAlterButtonDelegate::gib_modelltext(int id, bool pruefen)
{
    if (id >= 0) {
        CAlterungsModell modell;
        if (modell.db_lese(id, pruefen)) return modell.fschluessel.fnetzschluessel.netz_nr;
    }
    return QCoreApplication::translate("QObject", "Alterungsmodell auswählen");
}

QWidget* CAlterButtonDelegate::createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    (void)option;
    auto* button = new CAlterButton(eltern);
    button->setText(QStringLiteral("Button"));
    button->fzeile = index.row();
    button->fspalte = index.column();
    connect(button, &CAlterButton::button_aktiviert, this, &CAlterButtonDelegate::SlotButton);
    return button;
}

void CAlterButtonDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* button = qobject_cast<CAlterButton*>(editor);
    if (!button) return;
    // The object id comes from column 0 of the same row; a cell without a number gives 0.
    button->fobjid = index.sibling(index.row(), 0).data(Qt::DisplayRole).toInt();
    button->faid = index.data(Qt::DisplayRole).toInt();
    button->setText(gib_modelltext(button->faid, true));
}

void CAlterButtonDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* button = qobject_cast<CAlterButton*>(editor);
    if (button && model) model->setData(index, button->faid, Qt::EditRole);
}

void CAlterButtonDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    (void)index;
    if (editor) editor->setGeometry(option.rect);
}

QString CAlterButtonDelegate::displayText(const QVariant& wert, const QLocale& locale) const
{
    // Called while the view paints the cell, so each repaint reads the model again, here without
    // the check that setEditorData asks for.
    return QStyledItemDelegate::displayText(gib_modelltext(wert.toInt(), false), locale);
}

void CAlterButtonDelegate::SlotButton(CAlterButton* button) { emit button_aktiviert(button); }
