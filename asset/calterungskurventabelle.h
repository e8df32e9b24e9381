// The curve table of the ageing model editor: one row per point of the
// model's chain (age, rate, lower and upper bound), edited in place on the
// model's own points, and the delegate with its spin boxes. The editor's
// chart reads the same model through its XY mappers.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStyledItemDelegate>

struct CKurvenPunkt;

class CAlterTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CAlterTableModel(QObject* parent = nullptr);

    // Appends without notification; the points stay with the model record.
    void haenge_zeile_an(CKurvenPunkt* punkt);
    // Empties the rows and announces a layout change.
    void loesche_zeilen();
    // The first point whose row number is the row; null when none.
    CKurvenPunkt* gib_punkt(int zeile) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Text colours (#RRGGBB) of the rate, lower and upper bound columns.
    QString ffarbe_rate;
    QString ffarbe_unten;
    QString ffarbe_oben;

private:
    QList<CKurvenPunkt*> fpunkte;
    int fspalten = 4;
};

class CAlterSpinBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CAlterSpinBoxDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
