// The page "Auswertung" of the odorisation form: the odorants' periods of
// the record and, on "Berechnen ", the gas-odour reports of its year and
// operator per odorant. It only reads.
#pragma once

#include "gas/anlagen/odorierung_statistik_formular.h"

#include <QWidget>

class COdorierung;

class COdorierung_statistik_widget : public QWidget, public Ui_odorierung_statistik {
    Q_OBJECT
public:
    // name and aflag are not used; the object name is "odorierung_statistik".
    COdorierung_statistik_widget(QWidget* parent = nullptr, const char* name = nullptr, bool aflag = false,
                                 Qt::WindowFlags fl = Qt::WindowFlags());
    ~COdorierung_statistik_widget() override;

    // Keeps the record (not owned) and shows its periods.
    void setze_odorierung(COdorierung* aodorierung);
    // The button always; the date fields only of used odorants while
    // writing is allowed.
    void setze_schreibberechtigung(bool erlaubt);
    COdorierung* gib_odorierung() const { return fodorierung; }

public slots:
    virtual void berechnen_slot();

private:
    void blockiere_signale(bool flag);

    COdorierung* fodorierung = nullptr;
    bool fblockiert = false;
};
