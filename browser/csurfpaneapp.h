// The in-process browser's application object: the shared download
// manager, the browser settings applied to the web engine and the network
// proxy, and Qt's own translations. Created by the first browser window.
#pragma once

#include <QObject>

class DownloadManager;

class CSurfPaneApp : public QObject {
    Q_OBJECT
public:
    ~CSurfPaneApp() override;

    // The single object; created first when erzeugen is set and none exists.
    static CSurfPaneApp* gib_instanz(bool erzeugen);
    // Made without parent on the first call; deleted with the object.
    static DownloadManager* gib_downloadmanager();
    // The in-process browser never browses privately.
    static bool ist_privat() { return false; }

    // Applies the groups "websettings", "cookies" and "proxy" of the
    // default settings store to the engine's settings, its default profile
    // and the application's network proxy.
    void lade_einstellungen();
    // The same, without the object: also the tabbed browser's settings.
    static void wende_einstellungen_an();

public slots:
    void postLaunch();

private:
    CSurfPaneApp();
};
