// Duration calculator of the damage form: begin and end date-time, the
// duration between them in h:mm and in hours; "Übernehmen" accepts.
#pragma once

#include "zevav/entry/dauer_berechnen_form.h"

#include <QDateTime>
#include <QDialog>

class CDauerBerechnen1 : public QDialog {
    Q_OBJECT
public:
    // Name and modal flag are not used.
    explicit CDauerBerechnen1(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false);
    ~CDauerBerechnen1() override;

    // Begin, and the end that many hours later (the end equals the begin
    // for 99999999).
    void setze_beginn_und_dauer(const QDateTime& abeginn, const double& astunden);
    // Hours of the last computation; 99999999 when it gave no duration.
    double gib_dauer() const { return fdauer; }

    dauer_berechnen form;

public slots:
    void BerechneSlot();
    void UebernehmenSlot();

private:
    bool fblockiert = false;
    QDateTime fbeginn;
    QDateTime fende;
    double fdauer = 0.0;
};
