// A framed line edit that looks like one QLineEdit but carries a widget at
// its left end and a clear button at its right end.
#pragma once

#include <QAbstractButton>
#include <QWidget>

class QLineEdit;
class QStyleOptionFrame;

// Round button with a cross; visible only while the field holds text.
class ClearButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ClearButton(QWidget* parent = nullptr);

public slots:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ExLineEdit : public QWidget {
    Q_OBJECT
public:
    explicit ExLineEdit(QWidget* parent = nullptr);

    QLineEdit* gib_lineedit() const { return flineedit; }
    void setze_linkes_widget(QWidget* widget);
    QWidget* gib_linkes_widget() const { return flinkes_widget; }
    ClearButton* gib_clearbutton() const { return fclearbutton; }

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery property) const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool event(QEvent* event) override;

    void initStyleOption(QStyleOptionFrame* option) const;
    void updateGeometries();

    QWidget* flinkes_widget = nullptr;
    QLineEdit* flineedit = nullptr;
    ClearButton* fclearbutton = nullptr;
};
