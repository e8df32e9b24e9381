// The electricity module's batch access: the module pointer stored by the
// module's factory, the batch parameters seen from the job dialogs, and the
// steps of a batch run (imports, evaluations into Excel workbooks).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CUX_Zevav;

// The module's commands that the batch steps call; the electricity commands
// register them (setze_batch_befehle). An empty entry does nothing.
struct SZevavBatchBefehle {
    // Imports one exchange file (networks, faults, structures), the file kept.
    std::function<void(CUX_Zevav*, const QString& datei)> importiere_netzdatei;
    std::function<void(CUX_Zevav*, const QString& datei)> importiere_stoerungsdatei;
    std::function<void(CUX_Zevav*, const QString& datei)> importiere_strukturdatei;
    // Runs the evaluations of the description file into the Excel file.
    std::function<void(CUX_Zevav*, const QString& inf, int jahr, const QString& evu, const QString& excel)>
        werte_aus;
};

class CZevavBatch {
public:
    static CZevavBatch& gib_instanz();

    // The factory of the electricity module stores it here; never cleared.
    void setze_modul(CUX_Zevav* modul) { fmodul = modul; }
    CUX_Zevav* gib_modul() const { return fmodul; }
    void setze_batch_befehle(SZevavBatchBefehle befehle) { fbefehle = std::move(befehle); }
    const SZevavBatchBefehle& gib_batch_befehle() const { return fbefehle; }

    bool ist_batch() const;
    void melde_fehler(bool fehler, const QString& text);
    void protokolliere(const QString& text);

    // The steps; each does nothing without a module.
    void importiere_netze();
    void importiere_stoerungen();
    void importiere_strukturen();
    void werte_aus();
    void werte_aus_m();

    QStringList gib_netze() const;
    QStringList gib_stoerungen() const;
    QStringList gib_strukturen() const;
    QString gib_inf() const;
    QString gib_infm() const;
    QString gib_excel() const;
    QString gib_excelm() const;
    QString gib_evu() const;

private:
    CZevavBatch() = default;
    CUX_Zevav* fmodul = nullptr;
    SZevavBatchBefehle fbefehle;
};

// The whole batch run: report opened, the five steps, report closed; the
// lines the jobs log go into the report meanwhile. 0, or 1 when a job
// reported a failure.
int fuehre_batchlauf_aus();
