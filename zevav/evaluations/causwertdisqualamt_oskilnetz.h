// DISQUAL per office of the Oskil network (evaluation number 48): per
// report year and office of the municipality table the end consumers and
// transformer powers of its municipalities and Hu, Qu, Tu, the number of
// faults and of interruptions of the stages assigned to the office
// (stage text "Amt (VU)"). The district evaluation derives from it.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/disqual_regional.h"

#include <QVariant>

#include <cstdint>
#include <vector>

class CQStringSteuer;
class CVersorgungsstufen;

class CAuswertDisqualAmt_OskilNetz : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 48;

    explicit CAuswertDisqualAmt_OskilNetz(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertDisqualAmt_OskilNetz() override;

    // The run; false when cancelled.
    bool auswerten();
    bool werte_aus(bool) override { return auswerten(); }

    CQString gib_aktive_ueberschrift(int i) override { return gib_aktive_spaltenueberschrift(i); }
    CQString gib_ergebnisueberschrift(int i) override { return gib_ergebnisspaltenueberschrift(i); }
    int gib_aktives_format(int i) override;
    // Never: the run forms its total row from the summed quantities (a
    // total of the rates Hu, Qu, Tu would be wrong).
    bool ist_summierbar(int i) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override { return erste_ergv_zeile(); }
    bool naechste_zeile() override { return naechste_ergv_zeile(); }
    // [SEQ,] year, then the values.
    void fuelle_zeile() override;

    // The figures of the admitted stages of one row against its
    // municipality records: each part over the stages of its own voltage.
    static disqual_regional::SDisqualWerte berechne_werte(const std::vector<const CVu_base*>& stufen,
                                                         const std::vector<disqual_regional::SRegionalsatz>& saetze,
                                                         const disqual_regional::SZeitfenster& fenster,
                                                         const disqual_regional::SDisqualModi& modi);

    int ftabellenbasis = 500;
    int fstatusbasis = 5001;

protected:
    // The district evaluation: type 49, grouped by district.
    CAuswertDisqualAmt_OskilNetz(QObject* parent, const CQString& name, bool kreis);
    // The group name of a municipality record and of a stage.
    CQString gib_gruppe(const disqual_regional::SRegionalsatz& satz) const;
    CQString gib_gruppe(const CVersorgungsstufen& stufe) const;
    CQStringSteuer& gib_konfigurationsvariable() const;

private:
    void baue_auf();
    CQString gib_spaltenueberschrift_id(int32_t id) override;
    // The admitted stages of the group in the row's year.
    std::vector<const CVu_base*> gib_stufen(const CQString& name, int jahr, const disqual_regional::SDisqualModi& modi,
                                           bool suchfilter);
    // The records, admitted stages and figures of a row or of the total.
    struct SZeilenwerte {
        std::vector<disqual_regional::SRegionalsatz> saetze;
        std::vector<const CVu_base*> stufen;
        disqual_regional::SDisqualWerte werte;
    };
    std::vector<QVariant> bilde_zellen(const CQString& name, int jahr, const SZeilenwerte& zeile, bool summe);

    bool fkreis = false;
};
