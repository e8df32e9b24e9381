/*
 * Shows the points of an ageing curve as an editable grid and writes each accepted cell straight
 * back into the point behind it. The table model holds bare pointers, and a row belongs to the
 * point that carries its row number, so points have to be numbered before a view asks for them.
 * The delegate picks the spin box by column, fills it from the model and hands the result back
 * through setData. It also keeps the ages rising by limiting the age box to the gap between the
 * neighbouring rows.
 */
#include "asset/calterungskurventabelle.h"

#include "asset/asset_kommastellen.h"
#include "asset/calterungsmodell.h"
#include "foundation/shell/cdoublespinbox.h"

#include <QBrush>
#include <QColor>
#include <QSpinBox>

#include <cmath>

namespace {

// Falls back to 9 places while the module's setting is not above 0. Writing a curve value to the
// database uses the same fallback.
int kommastellen() { return asset_kommastellen > 0 ? asset_kommastellen : 9; }

}  // namespace

CAlterTableModel::CAlterTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CAlterTableModel::haenge_zeile_an(CKurvenPunkt* punkt)
{
    if (punkt) fpunkte.append(punkt);
}

void CAlterTableModel::loesche_zeilen()
{
    emit layoutAboutToBeChanged();
    fpunkte.clear();
    emit layoutChanged();
}

CKurvenPunkt* CAlterTableModel::gib_punkt(int zeile) const
{
    // The number in the point decides, not its place in the list, whereas rowCount counts the
    // list. For a row that no point is numbered for, data() answers with an empty value.
    for (CKurvenPunkt* p : fpunkte)
        if (p->zeile == zeile) return p;
    return nullptr;
}

int CAlterTableModel::rowCount(const QModelIndex&) const { return fpunkte.size(); }

int CAlterTableModel::columnCount(const QModelIndex&) const { return fspalten; }

QVariant CAlterTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Horizontal) {
        switch (section) {
        case 0: return tr("Alter");
        case 1: return tr("Rate");
        case 2: return tr("unt. Grenze");
        case 3: return tr("ob. Grenze");
        default: return QVariant();
        }
    }
    // Only row headers get this far; section 0 reads 1.
    return QStringLiteral("%1").arg(section + 1);
}

QVariant CAlterTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    const CKurvenPunkt* p = gib_punkt(index.row());
    if (!p) return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case 0: return p->alter;
        case 1: return p->rate;
        case 2: return p->lim_unten;
        case 3: return p->lim_oben;
        default: return QVariant();
        }
    case Qt::BackgroundRole:
        return QBrush(Qt::white);
    case Qt::ForegroundRole:
        switch (index.column()) {
        case 1: return QColor(ffarbe_rate);
        case 2: return QColor(ffarbe_unten);
        case 3: return QColor(ffarbe_oben);
        default: return QColor(Qt::black);
        }
    default:
        return QVariant();
    }
}

bool CAlterTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole) return false;
    CKurvenPunkt* p = gib_punkt(index.row());
    if (!p) return false;
    // Values are stored as they come. The range and the order of the ages are kept by the editor
    // that createEditor sets up.
    switch (index.column()) {
    case 0: p->alter = value.toUInt(); break;
    case 1: p->rate = value.toDouble(); break;
    case 2: p->lim_unten = value.toDouble(); break;
    case 3: p->lim_oben = value.toDouble(); break;
    default: return false;
    }
    // The empty role list means that any role of the cell may have changed.
    emit dataChanged(index, index, {});
    return true;
}

Qt::ItemFlags CAlterTableModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

CAlterSpinBoxDelegate::CAlterSpinBoxDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* CAlterSpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                             const QModelIndex& index) const
{
    if (index.column() >= 1 && index.column() <= 3) {
        auto* box = new CDoubleSpinBox(parent);
        box->setFrame(false);
        box->setMinimum(0.0);
        box->setMaximum(1.0);
        box->setDecimals(kommastellen());
        // One step moves the last decimal place shown, with 2 places by 0.01.
        box->setze_einzelschritt(std::pow(10.0, -kommastellen()));
        box->setSingleStep(std::pow(10.0, -kommastellen()));
        box->setze_zelle(index.row(), index.column());
        return box;
    }
    auto* box = new QSpinBox(parent);
    box->setFrame(false);
    const QAbstractItemModel* m = index.model();
    const int zeile = index.row();
    // Ages must rise strictly from row to row, so the box leaves out the neighbours' ages: with 3,
    // 7 and 12 the middle row accepts 4 to 11. The first row may start at 0, the last may go up to
    // 150.
    const int minimum = zeile == 0 ? 0 : m->data(m->index(zeile - 1, 0), Qt::DisplayRole).toInt() + 1;
    const int maximum =
        zeile + 1 < m->rowCount() ? m->data(m->index(zeile + 1, 0), Qt::DisplayRole).toInt() - 1 : 150;
    box->setMinimum(minimum);
    box->setMaximum(maximum);
    return box;
}

void CAlterSpinBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant wert = index.model()->data(index, Qt::EditRole);
    if (auto* d = qobject_cast<QDoubleSpinBox*>(editor)) {
        d->setValue(wert.toDouble());
    } else if (auto* s = qobject_cast<QSpinBox*>(editor)) {
        s->setValue(wert.toInt());
    }
}

void CAlterSpinBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* d = qobject_cast<QDoubleSpinBox*>(editor)) {
        // Takes over text that is still being typed before the value is read.
        d->interpretText();
        model->setData(index, d->value(), Qt::EditRole);
    } else if (auto* s = qobject_cast<QSpinBox*>(editor)) {
        s->interpretText();
        model->setData(index, s->value(), Qt::EditRole);
    }
}

void CAlterSpinBoxDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

QString CAlterSpinBoxDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // Only the double columns get fixed places; the age is an unsigned integer and takes the
    // default text.
    if (value.type() == QVariant::Double) return locale.toString(value.toDouble(), 'f', kommastellen());
    return QStyledItemDelegate::displayText(value, locale);
}
