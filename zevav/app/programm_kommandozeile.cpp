/*
 * Reads the command line in two independent passes over the same arguments. lies_erste_runde picks
 * out the few switches needed early and ignores the rest. lies_zweite_runde puts the batch options
 * straight into the CBatchLauf it is given and returns the other findings in its result. It
 * compares whole options first and falls back to the keyword from gib_schluesselwort, so an
 * argument used as an option's value is not searched for keywords.
 */
#include "zevav/app/programm_kommandozeile.h"

#include "foundation/gui/cbatchlauf.h"

// Gives the lower-case text after the first hyphen, whatever stands before it: "-NLSImport" gives
// "nlsimport" and "/-gas" gives "gas". Only one hyphen is dropped, so "--gas" gives "-gas", which
// matches no keyword. Without a hyphen the result is empty.
QString gib_schluesselwort(const QString& argument)
{
    const QString klein = argument.toLower();
    const int strich = klein.indexOf(QLatin1Char('-'));
    return strich < 0 ? QString() : klein.mid(strich + 1);
}

SErsteRunde lies_erste_runde(const QStringList& argumente)
{
    // The argument is kept as typed, and only the first of several registration switches counts.
    SErsteRunde r;
    for (const QString& a : argumente) {
        if (a.compare(QLatin1String("/REGSERVER"), Qt::CaseInsensitive) == 0 ||
            a.compare(QLatin1String("/UNREGSERVER"), Qt::CaseInsensitive) == 0) {
            // Refused before anything else: the first one ends the program.
            if (r.registrierung.isEmpty()) r.registrierung = a;
        } else if (a.compare(QLatin1String("-cons"), Qt::CaseInsensitive) == 0) {
            r.konsole = true;
        } else if (a.compare(QLatin1String("-noprlang"), Qt::CaseInsensitive) == 0) {
            r.uebersetzungen = false;
        }
    }
    return r;
}

SZweiteRunde lies_zweite_runde(const QStringList& argumente, CBatchLauf& batch)
{
    SZweiteRunde r;
    enum EWert { netz, stoer, struk, inf, infm, jahr, evu, excel, excelm, log, supportsp };
    static const struct {
        const char* option;
        EWert wert;
    } WERTOPTIONEN[] = {{"-netz", netz},   {"-stoer", stoer}, {"-struk", struk},   {"-inf", inf},
                        {"-infm", infm},   {"-jahr", jahr},   {"-evu", evu},       {"-excel", excel},
                        {"-excelm", excelm}, {"-log", log},   {"-supportsp", supportsp}};
    // The position is the meaning: index k becomes r.konvertierung[k], in the same order as the
    // flags that konvertiere_gespeicherte_kennwoerter takes.
    static const char* const KONVERTIERUNG[5] = {"convertencryptionmode", "convertencryptionmode_db",
                                                 "convertencryptionmode_user", "convertencryptionmode_steuer",
                                                 "convertencryptionmode_revert_db"};
    static const char* const SEKTOREN[5] = {"zevav", "gas", "wasser", "fernwaerme", "abwasser"};

    for (int i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        // Compares the whole argument regardless of case, so "-inf" does not catch "-infm" and the
        // order of the table does not matter.
        const auto ist = [&a](const char* option) { return a.compare(QLatin1String(option), Qt::CaseInsensitive) == 0; };
        if (ist("-cons")) {
            // Counted, not just noted: giving "-cons" twice raises the number by two.
            ++r.konsolenzeilen;
        } else if (ist("-version")) {
            r.nur_version = true;
        } else if (ist("-batch")) {
            batch.setze_batch(true);
        } else {
            bool verbraucht = false;
            for (const auto& o : WERTOPTIONEN) {
                if (!ist(o.option)) continue;
                // An option at the end has no value and no effect.
                if (i + 1 >= argumente.size()) break;
                // Moves i onto the value, and the outer loop then steps past it. In "-netz -gas"
                // the text "-gas" is therefore taken as a network and selects no sector.
                const QString wert = argumente.at(++i);
                verbraucht = true;
                switch (o.wert) {
                // These three lists grow with each use: "-netz A -netz B" keeps both. For the
                // single values below, the last one given wins.
                case netz: batch.setze_netze(batch.gib_netze() + CBatchLauf::teile_liste(wert)); break;
                case stoer: batch.setze_stoerungen(batch.gib_stoerungen() + CBatchLauf::teile_liste(wert)); break;
                case struk: batch.setze_strukturen(batch.gib_strukturen() + CBatchLauf::teile_liste(wert)); break;
                case inf: batch.setze_inf(wert); break;
                case infm: batch.setze_infm(wert); break;
                case jahr: {
                    bool ok = false;
                    const int zahl = wert.toInt(&ok, 10);
                    // A value that is not a whole number gives 0: "2024" sets 2024, "20x4" sets 0.
                    batch.setze_jahr(ok ? zahl : 0);
                    break;
                }
                case evu: batch.setze_evu(wert); break;
                case excel: batch.setze_excel(wert); break;
                case excelm: batch.setze_excelm(wert); break;
                case log: batch.setze_protokolldatei(wert); break;
                case supportsp: r.supportordner = wert; break;
                }
                break;
            }
            // The value itself is no keyword.
            if (verbraucht) continue;
        }

        // An option left without its value also arrives here, but its word, such as "netz",
        // matches none of the keywords below.
        const QString wort = gib_schluesselwort(a);
        if (wort.isEmpty()) continue;
        if (wort == QLatin1String("service")) {
            r.servicemodus = true;
        } else if (wort == QLatin1String("set_plugin_path")) {
            // Set even when no folder follows; pluginordner is then left as it was.
            r.pluginpfad = true;
            // Examined as an argument of its own as well.
            if (i + 1 < argumente.size()) r.pluginordner = argumente.at(i + 1);
        } else if (wort == QLatin1String("nlsimport")) {
            r.nlsimport = true;
        } else {
            // Whole words are compared, so "convertencryptionmode_db" sets only index 1 and not
            // index 0 as well.
            for (int k = 0; k < 5; ++k)
                if (wort == QLatin1String(KONVERTIERUNG[k])) r.konvertierung[k] = true;
            // The index is the sector number: "-zevav" gives 0, "-gas" gives 1. With several
            // sectors the last one wins.
            for (unsigned s = 0; s < 5; ++s)
                if (wort == QLatin1String(SEKTOREN[s])) r.startsektor = s;
        }
    }
    return r;
}
