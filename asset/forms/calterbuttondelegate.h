// The "Alterungsmodell" column of the simulation form: the delegate shows
// the aging model's number instead of its id and opens a push button as the
// cell's editor; releasing the button reports the cell to the form.
#pragma once

#include <QPushButton>
#include <QStyledItemDelegate>

class CAlterButton : public QPushButton {
    Q_OBJECT
public:
    explicit CAlterButton(QWidget* eltern);

    int faid = -1;    // aging-model id of the cell
    int fzeile = 0;   // row of the cell
    int fspalte = 0;  // column of the cell
    int fobjid = -1;  // simulation-object id of the row ("ID" cell)

signals:
    void button_aktiviert(CAlterButton* button);

public slots:
    void SlotButton();
};

class CAlterButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CAlterButtonDelegate(QObject* eltern = nullptr);

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QString displayText(const QVariant& wert, const QLocale& locale) const override;

    // "Alterungsmodell auswählen", or the number of the model with that id
    // when it reads (pruefen: with the model's check).
    static QString gib_modelltext(int id, bool pruefen);

signals:
    void button_aktiviert(CAlterButton* button);

public slots:
    void SlotButton(CAlterButton* button);
};
