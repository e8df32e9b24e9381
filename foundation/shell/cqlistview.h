// List view that remembers the last pressed item and can treat a right-button
// release like a click.
#pragma once

#include <QListView>
#include <QModelIndex>

class QMouseEvent;

class CQListView : public QListView {
    Q_OBJECT
public:
    explicit CQListView(QWidget* parent = nullptr);

    void setze_rechtsklick_klickt(bool an) { frechtsklick_klickt = an; }
    bool gib_rechtsklick_klickt() const { return frechtsklick_klickt; }
    bool ist_rechte_maustaste() const { return frechte_maustaste; }
    QModelIndex gib_letzter_index() const { return fletzter_index; }

protected slots:
    void PitemPressed(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    bool frechte_maustaste = false;
    bool frechtsklick_klickt = false;
    QModelIndex fletzter_index;
};
