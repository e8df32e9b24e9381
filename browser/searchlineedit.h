// Search field: a framed line edit with a magnifier button on the left, an
// optional drop-down menu behind it and a grey hint while it is empty.
#pragma once

#include "browser/exlineedit.h"

#include <QAbstractButton>
#include <QString>

class QMenu;

// The magnifier at the left end of a search field.
class SearchButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SearchButton(QWidget* parent = nullptr);

    QMenu* gib_menu() const { return fmenu; }
    void setze_menu(QMenu* menu) { fmenu = menu; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QMenu* fmenu = nullptr;
};

class SearchLineEdit : public ExLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString inactiveText READ inactiveText WRITE setInactiveText)
public:
    explicit SearchLineEdit(QWidget* parent = nullptr);

    QString inactiveText() const;
    void setInactiveText(const QString& text);

    // The button's menu, made on first use.
    QMenu* dropMenu();
    // Replaces the button's menu; the old one goes later.
    void setMenu(QMenu* menu);

    SearchButton* gib_searchbutton() const { return fsearchbutton; }
    // Whether the hint is drawn: empty, unfocused and a hint to show.
    bool zeigt_inactive_text() const;

signals:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void resizeSearchButton();

    SearchButton* fsearchbutton = nullptr;
    QString finactive_text;
};
