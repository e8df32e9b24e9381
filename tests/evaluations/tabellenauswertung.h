// A small evaluation for the result-model tests: the server computes it by
// the rule a test sets (its maker is registered for kKlasse), and its rows
// travel flattened in value_vector (row r, column j at r * columns + j).
#pragma once

#include "evaluations/auswertungsfabrik.h"
#include "evaluations/cbasisauswertungen.h"

#include <QVariant>
#include <QVector>

#include <functional>

namespace orvesta::test {

class CTabellenAuswertung : public CBasisAuswertungen {
public:
    static constexpr int kKlasse = 4601;

    // What the server's object saw during its run.
    struct SServerlauf {
        int laeufe = 0;
        bool interaktiv = true;
        int jahr = -1;
        SAuswertungsSitzung sitzung;
        bool mit_sitzung = false;
    };

    CTabellenAuswertung() : CBasisAuswertungen(nullptr, CQString())
    {
        aktuelle_auswertung = kKlasse;
        num_of_rows = -1;
    }

    // The computation of the server's object; null: nothing computed.
    static std::function<void(CTabellenAuswertung&)>& rechnung()
    {
        static std::function<void(CTabellenAuswertung&)> r;
        return r;
    }
    static SServerlauf& serverlauf()
    {
        static SServerlauf s;
        return s;
    }
    static void registriere_maker()
    {
        CAuswertungsfabrik::registriere(static_cast<uint32_t>(kKlasse), [](const SAuswertungsSitzung&) {
            return std::unique_ptr<CBasisAuswertungen>(new CTabellenAuswertung);
        });
    }

    // Sets the columns: heading, type, decimals, summed; colour -1.
    struct SSpalte {
        const char* name;
        int typ;
        int genauigkeit;
        bool summe;
    };
    void setze_spalten(const QVector<SSpalte>& spalten)
    {
        name_vector.clear();
        info_vector.clear();
        type_vector.clear();
        precision_vector.clear();
        bsumme_vector.clear();
        farb_vector.clear();
        for (const SSpalte& s : spalten) {
            name_vector << CQString(s.name);
            info_vector << CQString(QStringLiteral("Info ") + QString::fromUtf8(s.name));
            type_vector << s.typ;
            precision_vector << s.genauigkeit;
            bsumme_vector << s.summe;
            farb_vector << -1;
        }
        num_of_colums = spalten.size();
    }
    void setze_zeilen(const QVector<QVector<QVariant>>& zeilen)
    {
        value_vector.clear();
        for (const auto& z : zeilen)
            for (const QVariant& w : z) value_vector << w;
        num_of_rows = zeilen.size();
    }

    bool werte_aus(bool interaktiv) override
    {
        SServerlauf& s = serverlauf();
        ++s.laeufe;
        s.interaktiv = interaktiv;
        s.jahr = auswertejahr;
        const SAuswertungsSitzung* sitzung = CAuswertungsfabrik::gib_laufende_sitzung();
        s.mit_sitzung = sitzung != nullptr;
        if (sitzung) s.sitzung = *sitzung;
        if (rechnung()) rechnung()(*this);
        return true;
    }
    bool erste_zeile() override
    {
        act_row = 0;
        return num_of_rows > 0;
    }
    bool naechste_zeile() override
    {
        if (beim_weiterlesen) beim_weiterlesen(act_row);
        ++act_row;
        return act_row < num_of_rows;
    }
    QVariant gib_wert(int j) override
    {
        const int i = act_row * num_of_colums + j;
        return j >= 0 && j < num_of_colums && i < value_vector.size() ? value_vector[i] : QVariant();
    }
    int gib_farbe(int j) override { return j >= 0 && j < farb_vector.size() ? farb_vector[j] : -1; }
    bool mit_farben() override
    {
        for (int f : farb_vector)
            if (f >= 0) return true;
        return false;
    }
    CQString gib_blattname() override { return CQString("Ergebnis"); }

    // Called on the client with the row index before each next row.
    std::function<void(int)> beim_weiterlesen;
};

}  // namespace orvesta::test
