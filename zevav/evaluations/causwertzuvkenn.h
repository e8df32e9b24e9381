// The reliability key figures (evaluation number 13): the networks the
// filters admit go to the equipment statistics run, which the key-figure
// job computes into a result file; the file is read back into one row per
// voltage group, neutral-point treatment and equipment class. The figure
// columns, their headings, formats, marks and reading kinds come from the
// rule file "zuvkenn.inf" of the support folder.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/evaluations/causwertungen.h"

#include <QStringList>

#include <map>
#include <vector>

class CAuswertZuvkenn : public CAuswertungen {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 13;

    // Reading kinds of a figure column.
    enum EArt { ART_I = 1, ART_D = 2, ART_P = 3, ART_T = 4 };

    struct SRegel {
        int spalte = 0;
        int art = ART_I;
        int format = 0;
        int markierung = 0;
        CQString ueberschrift;
        CQString beschreibung;
    };
    // The figure columns in file order, and their rules by column number.
    struct SRegeln {
        std::vector<int> spalten;
        std::map<int, SRegel> regeln;
        const SRegel* finde(int spalte) const;
    };

    explicit CAuswertZuvkenn(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertZuvkenn() override;

    bool werte_aus(bool modus) override;

    CQString gib_aktive_ueberschrift(int i) override;
    CQString gib_ergebnisueberschrift(int i) override;
    CQString gib_ergebnisbedeutung(int i) override;
    int gib_aktives_format(int i) override;
    CQString gib_ergebnisvariable(int) override { return CQString(); }
    bool ist_summierbar(int) override { return false; }
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    void fuelle_zeile() override;
    bool mit_farben() override { return false; }
    // The mark code of cell c of the current row; 0 outside the row.
    int gib_zellmarkierung(int c) const;

    // The program-wide rule table, read from the support folder on the first
    // construction that finds the file.
    static const SRegeln& gib_regeln();
    // Forgets the table so that the next construction reads the file again.
    static void vergiss_regeln();
    // The rules of a rule-file text; each refused line adds a message.
    static SRegeln lies_regeltext(const QString& text, QStringList& meldungen);

    // The rows of a result-file text for the shown column ids: values into
    // erg, marks into farb. Malformed lines are refused with a message and
    // add no row; a repeated key gets the next upar, so no row replaces
    // another. The number of rows read.
    static int lies_ergebnistext(const QString& text, const SRegeln& regeln, const QVector<int>& spalten,
                                 ErgebnisMap& erg, FarbMap& farb, QStringList& meldungen);
    // The key of the first three result fields.
    static CASchluessel bilde_zeilenschluessel(const QString& spannung, const QString& sternpunkt,
                                               const QString& betriebsmittel);

    // The result file of the run: ".zuv.txt" in the working folder.
    static CQString gib_ergebnispfad();
    // Reads fergebnisdatei into erg and farb; false when it cannot be read.
    bool lese_ergebnis();
    // Fills the statistics run's network selection with the admitted
    // networks; their number.
    int waehle_netze();

    CQString fergebnisdatei;

private:
    QVector<int> fzeilenmarken;
};
