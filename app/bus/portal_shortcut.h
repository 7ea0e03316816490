#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace kromvi {

// A key of the desktop for the click pick, through the desktop portal's GlobalShortcuts where the
// desktop offers it: a session, the shortcuts it already has, and only when "pick" is not among
// them the request to bind it (which may show the desktop's own dialog: once, not at every
// start). Where the portal is missing or refuses, nothing happens and nothing is shown.
class PortalShortcut : public QObject {
    Q_OBJECT

  public:
    static inline const QString Id = QStringLiteral("pick");
    static inline const QString Description = QStringLiteral("Pick a colour from the screen");
    static inline const QString PreferredTrigger = QStringLiteral("CTRL+ALT+p");

    enum class State { Idle, CreatingSession, Listing, Binding, Ready, Failed };

    // `service` is the portal's bus name; tests give a stand-in's.
    explicit PortalShortcut(
        QDBusConnection bus,
        const QString& service = QStringLiteral("org.freedesktop.portal.Desktop"),
        QObject* parent = nullptr);

    void Start();
    State state() const { return state_; }

  signals:
    // The key was pressed; `platformData` holds the desktop's activation token, if it gave one.
    void activated(const QVariantMap& platformData);
    void stateChanged(PortalShortcut::State state);

  private slots:
    void Response(uint code, const QVariantMap& results);
    // The portal's Activated(o session_handle, s shortcut_id, t timestamp, a{sv} options).
    void Activated(const QDBusMessage& message);

  private:
    // Calls `method` with `arguments` and waits for the answer on its request object, whose path
    // follows from `token`.
    void Ask(const QString& method, const QVariantList& arguments, const QString& token);
    void StopListening();
    void Become(State state);

    QDBusConnection bus_;
    QString service_;
    State state_ = State::Idle;
    QString session_;
    QString requestPath_;
    int requests_ = 0;
};

} // namespace kromvi
