// The column titles above the supply-interruption rows, one head per list
// kind (medium, low, high voltage, Austrian scheme), adapted to the fault:
// titles retitled, hidden (cell kept) or removed (taken out of the grid).
#pragma once

#include "foundation/widgets/cwidget.h"

class CStoerung;
class CVersorgungsstufen;
class QFrame;
class QGridLayout;
class QLabel;

namespace unterbrechung_kopf {
// Hidden and taken out of its head's grid.
void entferne(QLabel* titel);
}  // namespace unterbrechung_kopf

class CUnterbrMSHead : public CWidget {
    Q_OBJECT
public:
    CUnterbrMSHead(QWidget* eltern, const CQString& name);

    QGridLayout* gridLayout = nullptr;
    QFrame* line5 = nullptr;
    QLabel* nrtextLabel = nullptr;
    QLabel* vdnreltextLabel = nullptr;
    QLabel* begintextLabel = nullptr;
    QLabel* endtextLabel = nullptr;
    QLabel* untnktextLabel = nullptr;
    QLabel* untrkmintextLabe = nullptr;
    QLabel* untrsrtextLabel = nullptr;
    QLabel* untmvatextLabel = nullptr;
    QLabel* untrstattextLabel = nullptr;
    QLabel* untrstatmintextLabel = nullptr;
    QLabel* vudauertextLabel = nullptr;
    QLabel* vuartLabel = nullptr;
    QLabel* fstattextLabel = nullptr;
    QLabel* Label_service = nullptr;

    bool ist_leistungsbezogen() const { return fleistungsbezogen; }
    bool ist_kundengenau() const { return fkundengenau; }

public slots:
    virtual void setze_unterbrechung(CVersorgungsstufen* aunterbrechung, bool aleistungsbezogen, bool akundengeau);

private:
    bool fleistungsbezogen = false;
    bool fkundengenau = false;
    CVersorgungsstufen* fstufe = nullptr;
};

class CUnterbrNSHead : public CWidget {
    Q_OBJECT
public:
    CUnterbrNSHead(QWidget* eltern, const CQString& name);
    void setze_stoerung(CStoerung* astoerung);

    QGridLayout* gridLayout = nullptr;
    QFrame* line5 = nullptr;
    QLabel* schaltauftragtextLabel = nullptr;
    QLabel* nrtextLabel = nullptr;
    QLabel* vdnreltextLabel = nullptr;
    QLabel* begintextLabel = nullptr;
    QLabel* endtextLabel = nullptr;
    QLabel* untnktextLabel = nullptr;
    QLabel* untrkmintextLabe = nullptr;
    QLabel* vudauertextLabel = nullptr;
    QLabel* vuartLabel = nullptr;
    QLabel* fstattextLabel = nullptr;
    QLabel* fthnumtextLabel = nullptr;
};

class CUnterbrHSHead : public CWidget {
    Q_OBJECT
public:
    // Adapted to the fault at once.
    CUnterbrHSHead(CStoerung* astoerung, QWidget* eltern, const CQString& name);

    QGridLayout* gridLayout = nullptr;
    QFrame* line5 = nullptr;
    QLabel* nrtextLabel = nullptr;
    QLabel* vdnreltextLabel = nullptr;
    QLabel* begintextLabel = nullptr;
    QLabel* endtextLabel = nullptr;
    QLabel* untnktextLabel = nullptr;
    QLabel* untrkmintextLabe = nullptr;
    QLabel* vudauertextLabel = nullptr;
    QLabel* vuartLabel = nullptr;
    QLabel* fstattextLabel = nullptr;

private:
    CStoerung* fstoerung = nullptr;
};

class CUnterbrOEHead : public CWidget {
    Q_OBJECT
public:
    CUnterbrOEHead(QWidget* eltern, const CQString& name);
    // May be called again; what one call hid stays hidden (except the
    // switching-order title).
    void setze_unterbrechung(CVersorgungsstufen* astufe, CStoerung* astoerung);

    QGridLayout* gridLayout = nullptr;
    QFrame* line5 = nullptr;
    QLabel* vdnreltextLabel = nullptr;
    QLabel* fstattextLabel = nullptr;
    QLabel* mmstrafotextLabel = nullptr;
    QLabel* funtrEnergietextLabel = nullptr;
    QLabel* untrstattextLabel = nullptr;
    QLabel* vudauertextLabel = nullptr;
    QLabel* funtrSrMWtextLabel = nullptr;
    QLabel* endtextLabel = nullptr;
    QLabel* begintextLabel = nullptr;
    QLabel* funtrNKEingLabel = nullptr;
    QLabel* nrtextLabel = nullptr;
    QLabel* schaltauftragtextLabel = nullptr;
    QLabel* untnktextLabel = nullptr;

private:
    CVersorgungsstufen* fstufe = nullptr;
};
