// The page "Odorierung" of the odorisation form: the house-connection count
// of the partial network and, per odorant, its use, period, control
// measurements with dosing and measuring-point counts. Every edit goes
// straight into the record in memory; the host saves and checks it.
#pragma once

#include "gas/anlagen/odorierung_formular.h"

#include "foundation/widgets/cwidget.h"

class COdorierung;
class QDoubleValidator;
class QIntValidator;

// The slots of one odorant row N.
#define ORV_ODORANT_SLOTS(N)                                                                                  \
    virtual void odo##N##_slot(bool benutzt) { odo_slot(N - 1, benutzt); }                                   \
    virtual void von##N##_slot() { von_slot(N - 1); }                                                         \
    virtual void bis##N##_slot() { bis_slot(N - 1); }                                                         \
    virtual void mess##N##1_slot() { mess_slot(N - 1, 0); }                                                   \
    virtual void mess##N##2_slot() { mess_slot(N - 1, 1); }                                                   \
    virtual void mess##N##3_slot() { mess_slot(N - 1, 2); }                                                   \
    virtual void mess##N##4_slot() { mess_slot(N - 1, 3); }                                                   \
    virtual void mess##N##5_slot() { mess_slot(N - 1, 4); }                                                   \
    virtual void mess##N##6_slot() { mess_slot(N - 1, 5); }                                                   \
    virtual void mess##N##7_slot() { mess_slot(N - 1, 6); }                                                   \
    virtual void mess##N##8_slot() { mess_slot(N - 1, 7); }                                                   \
    virtual void anzahl##N##_slot() { zahl_slot(fanzahl[N - 1], gib_odorant_spalten()[N - 1].mpunkte); }     \
    virtual void AnzM##N##_slot() { zahl_slot(fAnzM[N - 1], gib_odorant_spalten()[N - 1].amess); }            \
    virtual void Eigen##N##_slot() { zahl_slot(fEigen[N - 1], gib_odorant_spalten()[N - 1].aeigenm); }        \
    virtual void Dienst##N##_slot() { zahl_slot(fDienst[N - 1], gib_odorant_spalten()[N - 1].afremdm); }

class COdorierung_widget : public CWidget, public Ui_odorierung {
    Q_OBJECT
public:
    COdorierung_widget(QWidget* parent, const CQString& name, Qt::WindowFlags fl = Qt::WindowFlags());
    ~COdorierung_widget() override;

    // Shows the record (not owned); from then on the slots write into it.
    void setze_odorierung(COdorierung* aodorierung);
    // Date fields enabled only for used odorants while writing is allowed.
    void setze_schreibberechtigung(bool erlaubt);
    COdorierung* gib_odorierung() const { return fodorierung; }

    virtual void ha_slot();
    ORV_ODORANT_SLOTS(1)
    ORV_ODORANT_SLOTS(2)
    ORV_ODORANT_SLOTS(3)
    ORV_ODORANT_SLOTS(4)
    ORV_ODORANT_SLOTS(5)
    ORV_ODORANT_SLOTS(6)
    ORV_ODORANT_SLOTS(7)

signals:
    // A user's change reached the record (not sent for the house connections).
    void pruefe_signal();

private:
    void verbinde();
    void blockiere_signale(bool flag);
    void zeige_uint(int spalte, CLineEdit* edit);
    void zeige_double(int spalte, CLineEdit* edit);
    bool schreibe_uint(int spalte, CLineEdit* edit);
    bool schreibe_double(int spalte, CLineEdit* edit);
    void setze_zeitraum(QDateEdit* von, QDateEdit* bis, int von_spalte, int bis_spalte, bool benutzt);
    void zeige_datum(int spalte, QDateEdit* edit);
    void speichere_datum(QDateEdit* edit, int spalte);

    void odo_slot(int n, bool benutzt);
    void von_slot(int n) { speichere_datum(fvon[n], gib_odorant_spalten()[n].von); }
    void bis_slot(int n) { speichere_datum(fbis[n], gib_odorant_spalten()[n].bis); }
    void mess_slot(int n, int k);
    void zahl_slot(CLineEdit* edit, int spalte);

    COdorierung* fodorierung = nullptr;
    bool fblockiert = false;
    QIntValidator* fganzzahlValidator = nullptr;
    QDoubleValidator* fdezimalValidator = nullptr;
};

#undef ORV_ODORANT_SLOTS
