// Item views whose Delete and Backspace keys remove rows.
#pragma once

#include <QTableView>
#include <QTreeView>

class EditTableView : public QTableView {
    Q_OBJECT
public:
    explicit EditTableView(QWidget* parent = nullptr);

public slots:
    // Removes the current row and selects the row now at its place, or the
    // one before it.
    void removeOne();
    void removeAll();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class EditTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit EditTreeView(QWidget* parent = nullptr);

public slots:
    void removeOne();
    void removeAll();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
