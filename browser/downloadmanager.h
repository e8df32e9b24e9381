// The browser's downloads window: one row per download with its progress,
// an information line and Stop/Open buttons. The list is kept in the
// settings group "downloadmanager" of the default settings store.
#pragma once

#include "browser/downloadformen.h"

#include <QAbstractListModel>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QPointer>
#include <QUrl>
#include <QWebEngineDownloadItem>
#include <QWidget>

#include <memory>

class AutoSaver;
class DownloadManager;
class DownloadModel;
class QFileIconProvider;

class DownloadWidget : public QWidget, public Ui_DownloadItem {
    Q_OBJECT
public:
    // download may be null: an entry restored from the settings.
    explicit DownloadWidget(QWebEngineDownloadItem* download, QWidget* parent = nullptr);

    // Its progress bar is shown.
    bool laeuft() const;
    // The item completed, or (without item) the Stop button is hidden.
    bool ist_erfolgreich() const;

    const QFileInfo& gib_zieldatei() const { return fziel; }
    const QUrl& gib_url() const { return furl; }
    QWebEngineDownloadItem* gib_download() const { return fdownload.data(); }
    qint64 gib_empfangen() const { return fempfangen; }
    // 0 while the total is unknown.
    qint64 gib_gesamt() const { return fgesamt; }

    // "n bytes", "n kB" below 1 MiB, else "n MB".
    static QString gib_groessentext(qint64 bytes);
    // The information line for these figures; gesamt 0 is an unknown total.
    static QString gib_infotext(qint64 empfangen, qint64 gesamt, qint64 verstrichen_ms, bool erfolgreich);

signals:
    void statusChanged();

private slots:
    void stop();
    void open();
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void finished();

private:
    friend class DownloadManager;

    void waehle_zieldatei();
    void zeige_info();
    // A restored entry: finished, the file at pfad.
    void stelle_wieder_her(const QUrl& url, const QString& pfad);

    QUrl furl;
    QFileInfo fziel;
    qint64 fempfangen = 0;
    qint64 fgesamt = 0;
    QElapsedTimer fzeit;
    QPointer<QWebEngineDownloadItem> fdownload;
};

class DownloadManager : public QDialog, public Ui_DownloadDialog {
    Q_OBJECT
    Q_PROPERTY(RemovePolicy removePolicy READ gib_entfernen_regel WRITE setze_entfernen_regel)

public:
    enum RemovePolicy { Never = 0, Exit = 1, SuccessFullDownload = 2 };
    Q_ENUM(RemovePolicy)

    explicit DownloadManager(QWidget* parent = nullptr);
    ~DownloadManager() override;

    // Entries whose Stop button is enabled.
    int gib_aktive_downloads() const;
    RemovePolicy gib_entfernen_regel() const { return fregel; }
    void setze_entfernen_regel(RemovePolicy regel);

public slots:
    void download(QWebEngineDownloadItem* download);
    void cleanup();

private slots:
    void save();
    void updateRow();

private:
    friend class DownloadModel;

    void fuege_hinzu(DownloadWidget* eintrag);
    void zeige_anzahl();
    void lade();
    void pruefe_aufraeumknopf();
    QIcon gib_dateisymbol(const QFileInfo& datei);

    AutoSaver* fautosaver = nullptr;
    DownloadModel* fmodell = nullptr;
    std::unique_ptr<QFileIconProvider> fsymbole;
    QList<DownloadWidget*> fdownloads;
    RemovePolicy fregel = Never;
};

class DownloadModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit DownloadModel(DownloadManager* manager, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Takes out the entries of the range that finished successfully.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    friend class DownloadManager;

    DownloadManager* fmanager;
};
