#pragma once

#include "core/colour.h"
#include "core/columns.h"
#include "core/config.h"
#include "core/errors.h"
#include "core/platform.h"
#include "core/table_rows.h"
#include "core/vector_figure.h"
#include "geo/triangle_work_set.h"

#include <QDateTime>
#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

QT_FORWARD_DECLARE_CLASS(QThreadPool)

namespace cvn {

class UsageLog;
struct HotzoneJob;
namespace conflict {
struct PairFacts;
}

// The one application object: the whole state of the simulator as named
// properties, tables as parallel columns, and the logic as its methods. The
// methods are defined in the folder of their subsystem. Windows reach the
// object through the Qt layer; the object reaches the desktop only through
// the platform seam. The triangle work set of its callers on the simulating
// thread (sidea .. gamma) is a part of it that only they hand on.
class Corvane : private TriangleWorkSet {
public:
    explicit Corvane(Platform& platform);
    ~Corvane();
    Corvane(const Corvane&) = delete;
    Corvane& operator=(const Corvane&) = delete;

    Platform& platform() { return platform_; }

    // The sections follow the subsystems: application core, geodesy and
    // texts, scenario model, flight simulation, conflict detection and
    // resolution, radar display, main window, preferences and validation,
    // scenario files and routings list, preferences window, menu bar. Each
    // section holds that subsystem's state and methods.

    // =====================================================================================
    // Application core (src/core)
    // =====================================================================================
    // ---- Application version ------------------------------------------------------------
    static constexpr int kVersionMajor = 2024;
    static constexpr int kVersionMinor = 1;
    static constexpr int kVersionFix = 0;
    static constexpr int kVersionNonRelease = 200;
    static constexpr int kStageCode = 3;  // final; 2 is beta
    static QString shortVersion() { return QStringLiteral("2024/1"); }
    static QString rightsNotice() { return QStringLiteral("Corvane \u00a9 the Corvane developers"); }
    static QString packageText() { return QStringLiteral("Corvane \u24b8"); }

    // ---- Texts and constants ------------------------------------------------------------
    QString cr, lf, tb, esc, arrowleft, arrowright, arrowup, arrowdown;
    QString zeros, spaces;
    QString longvers, emailaddr, itsite;
    double rad = 0;
    QDateTime dt;

    // ---- Colour palette -----------------------------------------------------------------
    Colour colwhite = 0, colblack = 0, colred = 0, colblue = 0, colmagenta = 0, collila = 0;
    Colour colorange = 0, colgrey = 0, colgreenish = 0, colbluish = 0, colredish = 0;
    Colour coldarkgrey = 0, coldarkred = 0, coldarkgreen = 0;

    // ---- Start-up, shut-down and the message path ---------------------------------------
    void App02Definitions();
    // The message path. errorMsg is for the program's own fixed texts: one
    // that ends in "!" is fatal, any other is a notice. A text that carries
    // anything from outside (a file or folder name, file content, a scenario
    // or flight name, user input, server text, a configuration value) goes
    // through noticeMsg, which shows it and always returns, whatever its last
    // character. fatalMsg shows its text with the closing request and always
    // ends the process.
    // While fUnattended is set, both write their text to the error output
    // instead of showing a box.
    void errorMsg(const QString& text) const;
    void noticeMsg(const QString& text) const;
    [[noreturn]] void fatalMsg(const QString& text) const;
    // No one is there to answer a box: the program is ending by signal, or
    // its display has gone.
    bool fUnattended = false;
    // A fatal text is shown: once it is answered the process ends with -1,
    // writing nothing.
    mutable bool fFatalShown = false;
    // Reports an error that nothing caught; always fatal.
    bool Event_UnhandledException(const CorvaneError& error);
    // Runs an entry point from the desktop (an event handler, a timer) and
    // sends any error it raises to the unhandled-error report.
    template <typename F>
    void guarded(F&& action);
    QString getOSversion() const;
    // The logic's steps of start-up and shut-down; the windows' steps (intro
    // window, main window) belong to the desktop layer.
    // Fills the rule and order tables and the aircraft types, once.
    void App04Tables();
    // At quit: writes the preferences file, then the usage log's closing
    // record. The code is the status the quit ends with; the one returned is
    // that, or 1 when the preferences could not be written and no one was
    // there to be told (fUnattended). The platform learns it before the
    // closing record's wait.
    int App90End(int exitCode);

    // ---- Usage log, new-version check and environment (src/core) ------------------------
    QString logOK;  // "" not yet tried, "X" not logged or opening, "Y" logged
    // The log thread with the connection of the last opening (NoUsageLog
    // until the program installs the log that talks to its server).
    std::unique_ptr<UsageLog> logThread;
    QString logProgVers;
    QString logData;
    bool fNewVers = false;
    bool fUpgrade = false;
    QString osUser;
    QString osName;
    bool fAdmin = false;
    Config config;

    void LogOpen();
    void LogClose();
    void LogVersion();
    void verifyVersion();
    // The one way the program opens an address with the platform's opener:
    // only an https address with a host, or a mail link to an address.
    // Anything else (another scheme, a file, a script) is refused with a
    // notice that calls it what ("The download page"), and so is an address
    // that the desktop has no program for. True when opened.
    bool openAddress(const QString& address, const QString& what);
    // How long the program waits for the log thread, at most (at quit in all).
    static constexpr qint64 kLogWaitMs = 8000;
    // A step asked of the log thread. The thread does one at a time, in the
    // order asked; each begins (takes its snapshot) when its turn comes.
    // Thread: the thread's own run, which opens the log when nothing was
    // tried yet and writes the closing record when the log is open.
    enum class LogStep { Thread, Open, Close };
    std::deque<LogStep> logSteps;
    // The Save that switched the option on owes a version check once its
    // opening has answered.
    bool logCheckOwed = false;
    // Asks the log thread for its run; never waits.
    void LogThreadStart();
    // Waits at most timeoutMs until the log thread has done every step asked
    // of it, taking over each result; true when none is left.
    bool LogThreadWait(qint64 timeoutMs);
    // Takes over the result of a finished step of the log thread (the state,
    // and the published version when it was read) and starts the next step
    // asked, when there is one. Never waits.
    void LogThreadCollect();
    // At quit: asks for the run that writes the closing record and waits for
    // every step, kLogWaitMs at most in all. True when the log thread has finished.
    bool LogQuit();
    // After App90End: when the log thread is still inside the client library,
    // the process ends here with the exit code, without running the static
    // destructors (the desktop's, the TLS library's) under it.
    void LogEndIfStillRunning(int exitCode);
    // A tick of the log timer (TimerId::Log).
    void TimerLog_Action();
    // The preferences window's update check box was changed.
    void CheckUpdate_Action(bool checked);
    // The preferences window's Save, once the settings were taken over and
    // before the scenario restarts: asks the log thread to open or close the
    // log when the version-check option was changed during this run.
    void LogAfterPrefsSave();
    // The published version is newer than the program's own.
    bool newVersionPublished() const;

    // =====================================================================================
    // Geodesy and text conversions (src/geo)
    // =====================================================================================
    // ---- Triangle work set (degrees) and aerodrome position -----------------------------
    // The object's own work set, sidea, sideb, sidec, alpha, beta and gamma:
    // scratch that every caller on the simulating thread writes before it
    // solves and reads right after, by name or whole through workSet(). The
    // overloads below that take a work set solve on that one instead and
    // only read the object, so that several can run at once. The object
    // itself is no work set to pass them, not even inside its own methods
    // (where a thread pool's work is written): those overloads for a Corvane
    // are deleted, so that work on another thread cannot solve in the
    // simulating thread's work set by passing the object it holds.
    using TriangleWorkSet::sidea;
    using TriangleWorkSet::sideb;
    using TriangleWorkSet::sidec;
    using TriangleWorkSet::alpha;
    using TriangleWorkSet::beta;
    using TriangleWorkSet::gamma;
    TriangleWorkSet& workSet() { return *this; }
    double lat = 0;
    double long_ = 0;

    // ---- Numbers, angles, coordinates and times -----------------------------------------
    QString trunc(double x, qint64 n) const;
    QString rounding(double x, qint64 n) const;
    double roundingMin(double x, const QString& direction) const;
    double convertNumRoundCoord(double x) const;
    QString convertTrackNumStr(double x) const;
    QString convertDistNumStr(double x) const;
    // The same texts appended to out: a string kept from cycle to cycle
    // takes them without allocating.
    void appendTrackNumStr(QString& out, double x) const;
    void appendDistNumStr(QString& out, double x) const;
    QString getRankNumText(qint64 n) const;
    QString cutZeros(const QString& text) const;
    qint64 count(const QString& text, const QString& part) const;
    QString convertEncode(const QString& text) const;
    QString convertEncodeUTF8(const QString& text) const;

    // Fast path of the triangle solver: the formula text is turned into one
    // of these once, at the edge.
    enum class TrianglePattern { abG_cAB, bcA_aBG };
    void calcSphericTriangle(const QString& formula);
    void calcSphericTriangle(TrianglePattern pattern);
    void calcSphericTriangle(TriangleWorkSet& work, TrianglePattern pattern) const;
    void calcSphericTriangle(Corvane& work, TrianglePattern pattern) const = delete;
    // As calcSphericTriangle, but a register that comes out as not a number
    // is answered with false instead of being reported.
    bool trySphericTriangle(TriangleWorkSet& work, TrianglePattern pattern) const;
    bool trySphericTriangle(Corvane& work, TrianglePattern pattern) const = delete;
    double truncSin(double x) const;
    void testtrigo(const QString& title);
    double calcDistDiff(double lat1, double long1, double lat2, double long2);
    double calcDistDiff(TriangleWorkSet& work, double lat1, double long1, double lat2, double long2) const;
    double calcDistDiff(Corvane& work, double lat1, double long1, double lat2, double long2) const = delete;
    double calcTrackDiff(double x, double y) const;
    // Expects the work set that the "abG>cAB" of the two points left.
    double convertAngleTrack(double long1, double lat1, double long2, double lat2, double angle);
    double convertAngleTrack(TriangleWorkSet& work, double long1, double lat1, double long2, double lat2,
                             double angle) const;
    double convertAngleTrack(Corvane& work, double long1, double lat1, double long2, double lat2,
                             double angle) const = delete;
    double trunc360(double x) const;
    double trunc180(double x) const;
    double trunc90(double x) const;
    qint64 int_(double x) const;
    void testAngleTrack();
    double convertLatTextNum(const QString& text);
    double convertLongTextNum(const QString& text);
    QString convertLatNumText(double latitude);
    QString convertLongNumText(double longitude) const;
    qint64 convertTimeNum(const QString& text);
    QString convertNumTime(qint64 seconds);
    // Reading coordinate and time texts without ending the program. The
    // parsers above (convertLatTextNum, convertLongTextNum, convertTimeNum)
    // are for the built-in scenarios only: they end the program on a bad
    // text. Cell checks, imports and anything else that reads outside text
    // call these cores and decide themselves what to show.
    struct CoordResult {
        bool ok = false;
        double value = 0;  // degrees, north and east positive; 0 unless ok
        // A malformed longitude text: its code, -1000 to -1025, the value
        // that convertLongTextNum returns for it. 0 for every other result.
        qint64 code = 0;
        // Why the text was refused, without a final "!" (so that it is only
        // a notice if it ever reaches errorMsg); empty when ok. A refused
        // latitude or an out-of-range longitude gives the program's own
        // wording, such as "Latitude has wrong characters in it".
        QString reason;
    };
    // A latitude text ("46°14'30.5\"N", "4614.0N", "47.689N", "S46.5" ...)
    // to degrees; the empty text and "?" give 0.
    static CoordResult parseLatitude(const QString& input);
    // A longitude text ("006°07'00.0\"E", "00607.0E", "8.437E", "-12" ...)
    // to degrees; the empty text and "?" give 0.
    static CoordResult parseLongitude(const QString& input);

    struct TimeResult {
        bool ok = false;
        qint64 seconds = 0;  // seconds of the day, 0 to 86399; 0 unless ok
        QString reason;      // as in CoordResult: no final "!", empty when ok
    };
    // A time of day "hh:mm:ss" or "hh:mm" to seconds.
    static TimeResult parseTime(const QString& text);

    // Seconds as a time on screen (clock, ATD, ETA, conflict time): like
    // convertNumTime, but hours go on past 23 ("24:05:00", "100:00:00") and
    // a negative value gets a leading "-"; it never ends the program.
    // Files and checks keep the strict convertNumTime.
    static QString convertNumTimeDisplay(qint64 seconds);
    static void appendNumTimeDisplay(QString& out, qint64 seconds);

    // =====================================================================================
    // Scenario model and built-in scenarios (src/scenario)
    // =====================================================================================
    // ---- Aerodrome table adtab ----------------------------------------------------------
    Column<QString> adname;  // 4-character code, unique
    Column<double> adlat;    // degrees, north positive
    Column<double> adlong;   // degrees, east positive
    Column<qint64> adalt;    // feet

    template <typename F>
    void forEachAdColumn(F&& f) {
        f(adname), f(adlat), f(adlong), f(adalt);
    }
    void appendAerodrome(const AerodromeRecord& row);

    // ---- Aircraft type table actab ------------------------------------------------------
    Column<QString> actype;   // 4-character code, unique
    Column<qint64> acclbspd;  // knots
    Column<qint64> accrzspd;  // knots
    Column<qint64> acdesspd;  // knots
    Column<qint64> acmaxalt;  // feet
    Column<qint64> acroc;     // feet per minute
    Column<qint64> acrod;     // feet per minute
    Column<qint64> acmtow;    // maximum take-off mass

    template <typename F>
    void forEachAcColumn(F&& f) {
        f(actype), f(acclbspd), f(accrzspd), f(acdesspd), f(acmaxalt), f(acroc), f(acrod), f(acmtow);
    }
    void appendAircraftType(const AircraftTypeRecord& row);

    // ---- Navaid table navtab ------------------------------------------------------------
    Column<QString> navid;  // 1 to 5 characters
    Column<double> navlat;
    Column<double> navlong;
    // True for a row that a generated turn waypoint added while it is part of
    // a route; such rows are never exported or listed for editing.
    Column<bool> navgenerated;

    template <typename F>
    void forEachNavColumn(F&& f) {
        f(navid), f(navlat), f(navlong), f(navgenerated);
    }
    void appendNavaid(const NavaidRecord& row);
    void insertNavaid(qint64 at, const NavaidRecord& row);
    // While a trial manoeuvre runs, the dropped row is kept in navDrops.
    void dropNavaid(qint64 row);
    NavaidDrops navDrops;
    // The generated row that route point k of flight f drew, or -1. Matched
    // by name and position: two flights' generated names can coincide once
    // flight and conflict numbers pass 99 (flight 10's 101st and flight
    // 101's first are both "R10101"), their places do not.
    qint64 generatedRowOf(qint64 f, qint64 k) const;

    // ---- Flight table flighttab ---------------------------------------------------------
    // Scenario columns.
    Column<QString> flightname;    // 1 to 6 characters, unique
    Column<QString> flightorig;    // origin aerodrome code
    Column<QString> flightdest;    // destination aerodrome code
    Column<qint64> flightstd;      // scheduled departure, seconds of simulated time
    Column<qint64> flightcrzalt;   // cruise altitude, feet
    // Columns copied from the aircraft type.
    Column<QString> flightactype;
    Column<qint64> flightclbspd;   // knots
    Column<qint64> flightcrzspd;   // knots
    Column<qint64> flightdescspd;  // knots
    Column<qint64> flightroc;      // feet per minute
    Column<qint64> flightrod;      // feet per minute
    Column<qint64> flightacmtow;
    Column<qint64> flightmaxalt;   // feet
    // State columns, added when a scenario is loaded.
    Column<QString> flightphase;   // "boarding" .. "landed"
    Column<QString> flightstatus;  // "", "TMA", "ACAS", a waypoint name, "crashed"
    Column<double> flightdist;     // remaining route distance, NM
    Column<qint64> flighteta;      // seconds of simulated time
    Column<qint64> flightconf;     // conflicts counted

    template <typename F>
    void forEachFlightScenarioColumn(F&& f) {
        f(flightname), f(flightorig), f(flightdest), f(flightstd), f(flightcrzalt);
    }
    template <typename F>
    void forEachFlightTypeColumn(F&& f) {
        f(flightactype), f(flightclbspd), f(flightcrzspd), f(flightdescspd), f(flightroc), f(flightrod),
            f(flightacmtow), f(flightmaxalt);
    }
    template <typename F>
    void forEachFlightStateColumn(F&& f) {
        f(flightphase), f(flightstatus), f(flightdist), f(flighteta), f(flightconf);
    }
    template <typename F>
    void forEachFlightColumn(F&& f) {
        forEachFlightScenarioColumn(f);
        forEachFlightTypeColumn(f);
        forEachFlightStateColumn(f);
    }
    // The flight's own columns, then the type lookup's performance columns.
    void appendFlight(const FlightRecord& row);
    // The state a flight starts a run with.
    void appendFlightStartState();
    qint64 flightCount() const { return flightname.count(); }

    // ---- Airspace bounds, degrees -------------------------------------------------------
    double airnorth = 0;
    double airsouth = 0;
    double aireast = 0;
    double airwest = 0;

    // The last random scenario: its centre (whole degrees) and the upper
    // bounds of its aerodrome and flight rows.
    qint64 rndlat = 0;
    qint64 rndlong = 0;
    qint64 rndads = 0;
    qint64 rndflights = 0;

    // ---- Loading, lookups and the built-in scenarios ------------------------------------
    void App13InitAirspace();
    void getACdata(const QString& type);
    void getCoord(const QString& code);
    qint64 getADalt(qint64 f, const QString& which);
    // The same by the end of the route: "Orig" or "Dest".
    enum class RouteEnd { Origin, Destination };
    qint64 getADalt(qint64 f, RouteEnd end);
    // The aerodrome rows of every flight's origin and destination (-1: the
    // code is not in the table), looked up once when the initial routes are
    // built: the cycle reads the elevations through them rather than
    // searching the table by code. Emptied with the scenario tables; a
    // flight beyond them is looked up by its code.
    Column<qint64> flightorigad;
    Column<qint64> flightdestad;
    void resolveRouteEnds();
    qint64 getMaxAlt(qint64 f);
    void App13InitScenario();
    void App13InitRoutings();
    // The cruise altitude a route of routeLength NM gives a flight that asks
    // for requested feet: a short route cruises at most 1000 ft for every 10 NM.
    static qint64 routeCruiseAltitude(double routeLength, qint64 requested);
    // The distance in NM that a climb or descent of the given feet takes at a
    // rate in feet per minute and a speed in knots.
    static double levelChangeDistance(qint64 feet, qint64 rate, qint64 speed);
    void resetScenario();
    void resetAircraft();
    void fillAircraft();
    void resetRoutings();
    void resetHotzones();
    void Scenario1Switzerland();
    void Scenario2Fan();
    void Scenario3Crossing();
    void Scenario4Box();
    void Scenario5Star();
    void Scenario6Opposite();
    void Scenario7Formation();
    void Scenario8Random();
    void Scenario9Test();

    // The rows of one fixed built-in scenario as data (built_in_scenarios.h),
    // and the one procedure that appends them to the tables.
    struct BuiltInScenario;
    void appendScenarioRows(const BuiltInScenario& scenario);

    // The main window's scenario chooser, kept as data that the window only
    // shows: one row per entry with its text and, for a scenario file, its
    // native path (empty for a built-in scenario and for the separator "-").
    Column<QString> popupSceneText;
    Column<QString> popupScenePath;
    qint64 popupSceneIndex = 0;  // the selected row

    template <typename F>
    void forEachPopupSceneColumn(F&& f) {
        f(popupSceneText), f(popupScenePath);
    }
    void appendSceneChoice(const QString& text, const QString& path);
    // The main window's set-up as far as the logic goes: refills the scenario
    // chooser from the built-in scenarios and the scenario-file list as it
    // stands, selects the scenario to be loaded, and starts the shown run
    // state (speed, sorting, counters) over.
    void App12Window();
    // Text of the selected row of the scenario chooser.
    QString selectedSceneText() const;

    // =====================================================================================
    // Flight simulation (src/sim)
    // =====================================================================================
    // ---- Route table routetab [flight][point 0..routemax] -------------------------------
    Grid<QString> routename;
    Grid<double> routelat;
    Grid<double> routelong;
    Grid<double> routetrk;   // true track of the leg to the next point
    Grid<double> routedist;  // length of that leg, NM
    Grid<qint64> routealt;   // feet
    Column<qint64> routectr;  // points in use per flight
    qint64 routemax = 0;

    template <typename F>
    void forEachRouteGrid(F&& f) {
        f(routename), f(routelat), f(routelong), f(routetrk), f(routedist), f(routealt);
    }

    // ---- Run state and counters ---------------------------------------------------------
    qint64 tmr = 0;       // simulated time, seconds
    qint64 simspeed = 0;  // simulated seconds per cycle
    double secs = 0;      // microsecond clock at the start of the cycle
    qint64 qlast = 0;     // milliseconds
    qint64 qmax = 0;      // milliseconds
    bool fRun = false;
    bool fBreak = false;
    bool fStop = false;
    bool fLoop = false;
    bool fInit = false;
    qint64 ctrcycle = 0;
    qint64 ctrconf = 0;
    qint64 ctrsol = 0;
    qint64 ctracas = 0;
    qint64 ctrdone = 0;
    qint64 ctrwpt = 0;

    // Raised by every scenario (re)start. A cycle that finds it changed after
    // letting events run stops at once: its flight indexes belong to tables
    // that no longer exist.
    qint64 epoch = 0;
    // Cycles running right now; the timer starts one only at 0. Unlike fLoop,
    // which a stopped cycle leaves set, this never goes stale.
    qint64 cycleDepth = 0;
    // A failed route insertion is ending the program: no restart, no second offer.
    bool fCrash = false;
    // A route changed since the routings list was last refreshed.
    bool fRoutingsStale = false;

    // ---- The cycle, flight movement and the route model ---------------------------------
    void App10Start();
    void App20MainLoop();
    void App30NextPosition(qint64 f);
    double calcRemDist(qint64 f) const;
    qint64 waypointFind(qint64 f, const QString& name) const;
    qint64 waypointInsertDist(qint64 f, const QString& name, qint64 after, double distance, double altitude);
    void waypointInsertWpt(qint64 f, const QString& name, qint64 index, double latitude, double longitude,
                           double altitude);
    void waypointRemove(qint64 f, qint64 k);
    void waypointWithdraw(qint64 f, qint64 k);
    bool isInflight(qint64 f) const;
    bool isMoving(qint64 f) const;
    // The timer's tick: one cycle when the run allows it and none is running.
    void TimerSim_Action();
    // Timer off, fRun cleared, fStop set: what every quit does first.
    void stopRun();
    void endOfRun();
    // Lets pending events run for a cycle that began in cycleEpoch; false
    // when a restart happened meanwhile and the cycle must return at once.
    bool cycleEventPass(qint64 cycleEpoch);
    // Moving, off the origin and without a status: a flight that takes part in the pair search.
    bool isPairEligible(qint64 f) const;
    // The advance step of a cycle: every moving flight moves on by one
    // cycle, and a status other than "TMA" ends.
    void advanceFlights();
    // The pair step of a cycle; false when the cycle must return at once
    // (stop request, restart, or the run ended by an event).
    bool searchPairs(qint64 cycleEpoch);
    void refreshRoutings();
    void markRoutingsStale();
    // A route insertion failed its checks: the program ends.
    [[noreturn]] void crashFlight(qint64 f);
    void computeLeg(qint64 f, qint64 k, bool startsAtNewPoint);
    // The length a route's leg from P to Q would get, worked out as the leg
    // itself is; nothing when the solver finds no length for it.
    std::optional<double> legLength(double latP, double longP, double latQ, double longQ) const;
    void copyRoutePoint(qint64 f, qint64 from, qint64 to);
    void landFlight(qint64 f);

    // =====================================================================================
    // Conflict detection and resolution (src/conflict)
    // =====================================================================================
    // ---- Hot-zone table hottab [flight][second 0..hotmax] -------------------------------
    Grid<double> hotlat;  // 99 ends the prediction
    Grid<double> hotlong;
    Grid<qint64> hotalt;
    qint64 hotmax = 0;

    template <typename F>
    void forEachHotGrid(F&& f) {
        f(hotlat), f(hotlong), f(hotalt);
    }

    // ---- Saved routes and hot zones of a conflict pair [pair 0..1] ----------------------
    Grid<QString> savename;
    Grid<double> savelat;
    Grid<double> savelong;
    Grid<double> savetrk;
    Grid<double> savedist;
    Grid<qint64> savealt;
    Column<qint64> savectr;
    Column<QString> savephase;
    Grid<double> savehotlat;
    Grid<double> savehotlong;
    Grid<qint64> savehotalt;

    template <typename F>
    void forEachSaveRouteGrid(F&& f) {
        f(savename), f(savelat), f(savelong), f(savetrk), f(savedist), f(savealt);
    }
    template <typename F>
    void forEachSaveHotGrid(F&& f) {
        f(savehotlat), f(savehotlong), f(savehotalt);
    }

    // ---- Hot spot and solution state ----------------------------------------------------
    bool fConflict = false;
    double hotspotlat = 0;
    double hotspotlong = 0;
    double hotspotdist = 0;
    qint64 hotspotalt = 0;
    qint64 sol = 0;
    qint64 solmax = 0;
    qint64 solabm = 0;  // lateral offset, NM, positive right
    qint64 solalt = 0;  // level change, feet, positive up
    qint64 w1 = 0;
    qint64 w2 = 0;

    // ---- Hot zones, search and resolution -----------------------------------------------
    void App31CreateHotzone(qint64 f);
    void App40SearchConflict(qint64 a, qint64 b);
    // Expects the pair saved with App60SaveRoutings(a, b): a rejected
    // candidate is undone by restoring them.
    void App50SolveConflict(qint64 a, qint64 b);
    qint64 App51SolveWithTurn(qint64 f, qint64 offset);
    qint64 App52SolveWithLvlch(qint64 f, qint64 dalt);
    void App60SaveRoutings(qint64 a, qint64 b);
    void App61RestoreRoutings(qint64 a, qint64 b);
    void testhotspot(qint64 a);
    void testlevel(qint64 a);

    // How one pair's resolution ended, as the cycle acts on it.
    enum class PairOutcome {
        NoConflict,  // next second flight
        Solved,      // next second flight; the candidate stays applied
        Tower,       // next first flight
        Acas,        // next first flight
        Stop,        // the cycle returns at once (stop request or restart)
    };
    // Searches the pair (j below i) and, on a conflict, saves both routes,
    // tries candidates until one passes the verification or the solver
    // gives up, counts, draws and lists the outcome. cycleEpoch is the
    // restart count when the cycle began.
    PairOutcome resolvePair(qint64 j, qint64 i, qint64 cycleEpoch);
    // Whether the candidate just applied to the pair leaves both flights
    // clear of each other and of every other moving flight not left to ACAS.
    // Stops at the first conflict found, whose hot spot the next candidate uses.
    bool verifyCandidate(qint64 j, qint64 i);
    // Hot zones of every moving flight, once per cycle, spread over threads:
    // each flight's prediction writes only that flight's rows, and the
    // notices and errors raised are reported in flight order.
    void buildHotzones();
    // Threads that build the hot zones: 0 follows the machine (or the
    // environment variable CORVANE_THREADS when set), 1 builds them all on
    // the calling thread. The results are the same with any number.
    qint64 hotzoneThreads = 0;
    qint64 hotzoneThreadCount() const;

    // First route point from point 2 on whose name begins with the text;
    // 0 when there is none. The manoeuvres look their markers up with it, so
    // a present position named "BOD" is never taken for a marker.
    qint64 markerFind(qint64 f, const QString& name) const;
    // Whether a marker insertion that a manoeuvre is about to make passes
    // every check of the insertion and leaves a route slot free for the next
    // advance: a trial manoeuvre refuses instead of taking the crash path.
    bool insertionFits(qint64 f, double distance, double altitude) const;

    // The exact formulas can run in two ways with identical results: as the
    // prediction and the search read step by step, or with invariant
    // trigonometry hoisted out of the per-second loops, the per-second
    // sines of every predicted position kept for the pair searches, a
    // search that looks at the altitudes before it works out a distance,
    // and seconds skipped that the flights' speeds rule out. The second way
    // is the default; the first is kept to prove that both give the same
    // numbers.
    bool fFastConflict = true;
    // The pair step and the candidate check pass over pairs that a search
    // would find clear without searching them: flights whose present
    // positions are farther apart than they can cover in the look-ahead
    // time and, the second way, flights whose predicted altitudes stay the
    // vertical minimum apart. Off, every pair is searched; both give the
    // same numbers, and the second is kept to prove it.
    bool fPrunePairs = true;
    // Facts that the prediction learns while it builds a hot zone, used by
    // the fast search: the element that holds the end marker (hotmax + 1
    // when the prediction runs to the end; -1 when unknown) and the farthest
    // the flight moves between two predicted seconds (NM; infinity when
    // unknown). Kept per flight, saved and restored with the hot zones.
    Column<qint64> hotend;
    Column<double> hotmove;
    qint64 savehotend[2] = {-1, -1};
    double savehotmove[2] = {0, 0};
    // Sine and cosine of the colatitude of every predicted position, in
    // radians, and the latitude they belong to: an element whose latitude
    // differs from the one noted here is worked out again when read.
    Grid<double> hotcachelat;
    Grid<double> hotsincolat;
    Grid<double> hotcoscolat;
    // To be called after a hot zone was written other than by the
    // prediction or the restore: forgets what the prediction had learnt.
    void hotzoneWritten(qint64 f);

    // Where a cycle's time goes, summed over the cycles while a profile is
    // attached (the cycle benchmark attaches one): microseconds of a steady
    // clock spent advancing the flights, building hot zones, in the pair
    // loop as a whole, and of that resolving the conflicts found; and the
    // pairs of the pair loop passed over for their distance, passed over for
    // their altitudes, and searched.
    struct CycleProfile {
        double advance = 0;
        double hotzones = 0;
        double pairs = 0;
        double resolution = 0;
        qint64 pairsApart = 0;
        qint64 pairsLevelsApart = 0;
        qint64 pairsSearched = 0;
    };
    CycleProfile* cycleProfile = nullptr;
    static double profileClock();

    // =====================================================================================
    // Radar display (src/radar)
    // =====================================================================================
    // ---- Display list and radar view ----------------------------------------------------
    Column<QString> ztype;
    Column<qint64> zx;
    Column<qint64> zy;
    Column<QString> ztxt;
    Column<Colour> zcol;
    Column<VectorFigure> zfig;
    qint64 px = 0;
    qint64 py = 0;
    qint64 mx = 0;
    qint64 my = 0;
    qint64 blipctr = 0;

    template <typename F>
    void forEachDisplayColumn(F&& f) {
        f(ztype), f(zx), f(zy), f(ztxt), f(zcol), f(zfig);
    }

    // The radar canvas as the main window lays it out, in main-window pixels,
    // and the mouse as the window last saw it (main-window pixels, -1 while
    // unknown). The window keeps them current; the drawing reads them at every
    // call and never touches the window itself.
    struct CanvasData {
        qint64 left = 79;
        qint64 top = 129;
        qint64 width = 500;
        qint64 height = 500;
        qint64 mouseWindowX = -1;
        qint64 mouseWindowY = -1;
    };
    CanvasData canvas;

    // ---- Drawing ------------------------------------------------------------------------
    void convertCoordPix(double latitude, double longitude);
    void drawAD(const QString& name, double latitude, double longitude);
    void drawNavaid(const QString& name, double latitude, double longitude);
    void drawSpot(double latitude, double longitude, Colour colour);
    void drawBlip(qint64 f);
    void drawTOC(qint64 f);
    void drawTOD(qint64 f);
    void drawBOD(qint64 f);
    void drawData(qint64 f, Colour colour);
    // The flight level text of the last data block drawn, written in place
    // at the next one once the display list no longer holds it.
    QString dataBlockLevel;
    void drawGeoDots(const QString& line);
    void waypointDraw(qint64 f, qint64 k);
    void showBlipData();
    void resetAirspace();
    double calcPixAngle(qint64 x1, qint64 y1, qint64 x2, qint64 y2) const;
    // Appends one item to the display list: one element to each of its six
    // columns, so that they always keep the same length.
    void appendDisplayItem(const QString& type, qint64 x, qint64 y, const QString& text, Colour colour,
                           const VectorFigure& figure = {});
    // Shared body of drawTOC, drawTOD and drawBOD.
    void drawRouteMarkers(qint64 f, const QString& name, const QString& type, Colour colour);

    // =====================================================================================
    // Main window and secondary windows (src/ui/main, src/sim, src/conflict)
    // =====================================================================================
    // Which windows are open, and where each stands (top, left, height,
    // width by window letter; wrs the routings list's scroll position).
    bool wMain = false;
    bool wPrefs = false;
    bool wHints = false;
    bool wAbout = false;
    bool wRoutings = false;
    qint64 wmt = 0, wml = 0, wmh = 0, wmw = 0;
    qint64 wpt = 0, wpl = 0, wph = 0, wpw = 0;
    qint64 wht = 0, whl = 0, whh = 0, whw = 0;
    qint64 wrt = 0, wrl = 0, wrh = 0, wrw = 0;
    qint64 wrs = 0;

    // What the main window shows, kept here so that the window only shows
    // it: run controls, clock, load meter, airborne count, the texts that the
    // scenario set-up writes and the version label's colour.
    struct MainWindowData {
        QString runCaption = QStringLiteral("Run");  // PushRunBrkCont
        bool runEnabled = true;
        QString stopCaption = QStringLiteral("Stop");  // PushStop
        bool stopEnabled = false;
        bool prefsEnabled = true;  // PushPrefs
        QString timeText;          // FieldTime
        Colour timeColour = 0, timeBack = 0;
        Colour speedColour = 0, speedBack = 0;  // FieldSpeed
        qint64 loadValue = 0;      // ProgressLoad, milliseconds
        bool loadEnabled = true;   // disabled while a run is paused
        qint64 lastLeft = 0;       // LineLast, the previous cycle's interval
        bool lastShown = false;
        qint64 maxLeft = 0;        // LineMax, the longest interval
        bool maxShown = false;
        qint64 airborne = 0;       // FieldAirborne
        QString traceText;         // LabelTrace, the debug trace line
        QString fieldTotalText;    // "Flights total:"
        // Coordinate labels left of the radar canvas (top, middle, bottom) and
        // under it (left, middle, right).
        QString labelYNWText, labelYWWText, labelYSWText;
        QString labelXSWText, labelXSSText, labelXSEText;
        Colour versionLabelColour = 0;
    };
    MainWindowData mainWin;
    // Geometry of the load bar: left, width and maximum (milliseconds).
    static constexpr qint64 kLoadLeft = 848;
    static constexpr qint64 kLoadWidth = 140;
    static constexpr qint64 kLoadMax = 9000;

    // ---- Run controls and keys (src/ui/main/run_controls.cpp) ---------------------------
    // What the main window's handlers do to the run; the window calls these
    // and then shows the state they leave.
    // The run button: start, pause or continue by its caption; a stopped or
    // ended run restarts the scenario first.
    void PushRunBrkCont_Action();
    void PushStop_Action();
    // The preferences button suspends a running simulation; the window then opens.
    void PushPrefs_Action();
    // What a key asks of the window once the speed keys have acted.
    enum class KeyCommand { None, Quit, PressRun, PressStop };
    // A key of the main window as a one-character text; commandKey: Ctrl held.
    KeyCommand WindowMain_KeyDown(const QString& key, bool commandKey);
    KeyCommand CanvasAirspace_KeyDown(const QString& key, bool commandKey);
    // The user chose a row of the scenario chooser.
    void PopupScene_Change(qint64 row);
    // Asks the keep question about tables edited in the preferences window
    // and on Yes writes them to a file, named after editedScene, the scenario
    // they were edited from. The file is only written: the caller starts
    // whatever it was about to start.
    void keepChangedScenario(const QString& question, const QString& editedScene);
    // Before another scenario replaces tables edited in the preferences
    // window (fCellChange set): the keep question of a switch. It leaves
    // fCellChange to the caller, who clears it once the edits give way.
    void offerKeepingChangedScenario(const QString& editedScene);
    // A click on a row of the flights list shows that flight's data block.
    void ListboxFlights_CellClick(qint64 row);
    // A secondary window opened or closed during a run suspends or resumes it.
    void suspendRun();
    void resumeRun();
    // Marks after a version text: " (Beta)" for a beta build or a long
    // version text that does not end in a digit, then " DEBUG" in debug mode.
    QString versionMarks() const;
    qint64 winPrevPopScene = 0;  // the chooser row chosen before the current one

    // ---- The per-cycle refresh (src/sim/window_refresh.cpp) -----------------------------
    void App70UpdateWindow();
    // The run controls, clock, load meter and flights list before a first cycle.
    void resetRunState();
    // Text and background colours of the clock and speed fields together.
    void colourRunFields(Colour text, Colour back);

    // ---- The flights list (src/sim/flights_list.cpp) ------------------------------------
    // The flights list: one row of cells per flight, in the order shown.
    // Column 0 is the flight number, 14 the hidden sort key.
    static constexpr qint64 kFlightCells = 15;
    Column<QStringList> flightrows;
    Column<qint64> flightrowdir;  // sort direction of each cell column, +1 or -1
    // The row of each flight in flightrows as last seen (-1: not known),
    // used only while that row still shows the flight; a sort forgets it.
    Column<qint64> flightrowindex;
    // The row that shows flight f, -1 when there is none.
    qint64 flightRowOf(qint64 f);
    void noteFlightRow(qint64 f, qint64 row);
    bool fFlightsUnsorted = false;
    // Where a shown text (a list cell, the clock) is written before it is
    // compared with what shows: kept from row to row and cycle to cycle.
    QString shownText;

    void App71UpdateFlight(qint64 f);
    void sortFlightColumn(qint64 c);
    // A press on a heading of the flights list: sorts by that column, the
    // other way round when the list is sorted by it already.
    void ListboxFlights_HeaderPressed(qint64 column);
    // Sorts the flights list once after a round of row updates.
    void refreshFlightList();
    qint64 flightcol = 0;  // the column sorted by, -1 for none

    // ---- The conflicts list (src/conflict/conflicts_*.cpp) ------------------------------
    // The conflicts list: one row of cell texts per conflict outcome, in the
    // order the cycles settled them. Cell 9 is the sort key, empty here.
    static constexpr qint64 kConflictCells = 10;
    Column<QStringList> conflictrows;
    // The candidate number each row was written with (33 for ACAS rows,
    // whose cell 8 shows the limit 32).
    Column<qint64> conflictsol;
    void App72UpdateConflicts(qint64 j, qint64 i, qint64 n);
    // Empties the conflicts list; every scenario start does.
    void resetConflictsList();

    // Orders the conflicts list by column c (0 to 8) through its key cell 9,
    // and its candidate numbers with it. A logic method (src/conflict), since
    // every new row of the list is sorted by the last sort's column.
    void sortConflictColumn(qint64 c);
    // A press on a heading of the conflicts list, as for the flights list.
    void ListboxConflicts_HeaderPressed(qint64 column);
    Column<qint64> conflictrowdir;  // sort direction of each cell column, +1 or -1
    qint64 conflictcol = 0;  // the column sorted by, -1 for none

    // =====================================================================================
    // Preferences and data validation (src/prefs)
    // =====================================================================================
    // ---- Settings -----------------------------------------------------------------------
    qint64 pSpeed = 0;
    qint64 pTurn = 0;
    qint64 pLvlch = 0;
    qint64 pAhead = 0;
    qint64 pAside = 0;
    qint64 pRule = 0;
    qint64 pOrder = 0;
    QString pScenario;
    bool pUpgrade = false;
    bool pDebug = false;
    qint64 pPanel = 0;
    qint64 pVisits = 0;
    QString pVers;
    QString pLast;
    QString prefsname;
    QString prefsfile;  // full path of the preferences file; empty when there is no preferences folder
    // The file in place holds settings that were not taken (it could not be
    // read, or it was damaged and could not be kept as a backup at once): it
    // is kept as a backup before anything is written over it, and not
    // written over at all while that fails.
    bool prefsUnread = false;
    // The settings of this run are in place (the defaults at least): a quit
    // from here on has them to write. Before, the file is the only copy.
    bool prefsInPlace = false;

    Column<QString> ruletab;
    Column<QString> ordertab;

    // ---- The preferences file and the checks --------------------------------------------
    void PrefsRead();
    // True when the file was written; a failure is a notice.
    bool PrefsWrite();
    // Renames the preferences file to the first free one of "Corvane
    // Prefs.bak", "Corvane Prefs 2.bak", ... up to kMostPrefsBackups: an
    // earlier backup is never replaced. False, with the reason, when the
    // file could not be renamed.
    bool PrefsKeepAsBackup(QString& reason);
    static constexpr int kMostPrefsBackups = 99;
    void PrefsDefaults();
    qint64 plausiPrefTurn();
    qint64 plausiPrefLvlch();
    qint64 plausiPrefAhead();
    qint64 plausiPrefAside();
    qint64 plausiPrefSpeed();
    bool plausiAircraft(qint64 row, qint64 column);
    bool plausiAD(qint64 row, qint64 column);
    bool plausiFlights(qint64 row, qint64 column);
    bool plausiNavaids(qint64 row, qint64 column);
    QString getWindowCorners(const QString& window, qint64 top, qint64 left, qint64 height, qint64 width) const;
    // "1 flight minute and 30 seconds)": what one simulated second stands for
    // at a speed of n simulated seconds per cycle, as the speed label says it.
    QString flightTimeText(qint64 n) const;

    // =====================================================================================
    // Scenario files and routings list (src/scenariofile)
    // =====================================================================================
    // One entry per scenario file; name and path are kept apart.
    Column<QString> stabname;
    Column<QString> stabpath;

    template <typename F>
    void forEachScenarioFileColumn(F&& f) {
        f(stabname), f(stabpath);
    }
    void appendScenarioFile(const QString& name, const QString& path);

    bool fImp = false;
    QString impname;
    QString imppath;

    // ---- Export, import and the scenario-file list --------------------------------------
    void App80Export();
    // The export's dialog and file alone: writes the scenario loaded now to
    // a file that the user picks, with a name suggested from sceneText (the
    // chooser's text of the scenario the tables came from). Selects and
    // restarts nothing. Returns the file written; empty when the dialog was
    // cancelled or the write failed (with its notice).
    QString exportScenarioFile(const QString& sceneText);
    void App81Import();
    void Scenario0Import();
    void sortScenarios();
    // The folder "Corvane" in the user's application-data folder: exported
    // scenarios are saved there and listed from there.
    QString scenarioFolder() const;
    // Rebuilds the scenario-file list: the registered import first while
    // fImp is set, then every scenario file of the scenario folder, ordered
    // by sortScenarios.
    void listScenarioFiles();

    // ---- The routings list (src/scenariofile/routings_list.cpp) -------------------------
    bool fRoutings = false;  // the routings display is on
    qint64 flightnbr = 0;
    qint64 flightwpt = 0;
    // What the routings window shows, kept here so that the window only shows
    // it: one row of cells per line, where the window stands, how high it
    // and its list are, whether the list scrolls, which row goes to the top
    // (-1: leave the list where it is) and which row is selected (-1: none).
    static constexpr qint64 kRoutingsColumns = 8;
    static constexpr qint64 kRoutingsWidth = 465;
    // Pixels of a row of the list, and of its heading with the list's border.
    static constexpr qint64 kRoutingsRowHeight = 12;
    static constexpr qint64 kRoutingsListHeader = 18;
    struct RoutingsWindowData {
        Column<QStringList> rows;
        qint64 top = 0;
        qint64 left = 0;
        qint64 height = 110;
        qint64 listHeight = 80;
        bool scrollBar = false;
        qint64 topRow = -1;
        qint64 selectedRow = -1;
        // The list's top visible row as the window last reported it.
        qint64 scroll = 0;
        // Pixels that the desktop adds to the window's height around its
        // content: the title bar, the borders and a menu bar shown inside
        // the window. The window reports them once it can measure them.
        qint64 frameHeight = 0;
    };
    RoutingsWindowData routingsWin;
    // Rebuilds the rows from the flight and route tables while the display
    // is on, and places and sizes the window.
    void showRoutings();
    // The Window menu's routings command: the display on or off.
    void routingsDisplay(bool on);
    void WindowRoutings_Event_Open();
    void WindowRoutings_Event_Moved(qint64 top, qint64 left);
    void WindowRoutings_Event_Close();
    bool WindowRoutings_Event_KeyDown(const QString& key, bool commandHeld);
    bool Listing_CellClick(qint64 row, qint64 column);

    // =====================================================================================
    // Preferences window (src/prefs/prefs_window_*.cpp)
    // =====================================================================================
    qint64 listtab = 0;
    qint64 listrow = 0;
    qint64 listcol = 0;
    QString listcell;
    QString fld;
    bool fFill = false;
    bool fCellClick = false;
    bool fCancel = false;
    bool fCellChange = false;

    // A multi-column list of text cells as the preferences window shows it:
    // rows and columns from 0, a fixed number of columns, every cell a text.
    // A cell whose whole text is "?" marks a value that failed its check.
    // Reading or writing a cell that the list does not hold raises the
    // "Out of bounds" error.
    class TextList {
    public:
        explicit TextList(qint64 columns) : columns_(columns) {}
        qint64 columnCount() const { return columns_; }
        qint64 rowCount() const { return static_cast<qint64>(rows_.size()); }
        bool hasCell(qint64 row, qint64 column) const;
        QString cell(qint64 row, qint64 column) const;
        void setCell(qint64 row, qint64 column, const QString& text);
        // Appends a row whose first cell holds the text and the others are empty.
        void addRow(const QString& firstCell);
        void removeRow(qint64 row);
        void deleteAllRows() {
            rows_.clear();
            selected_ = -1;
        }
        bool isMark(qint64 row, qint64 column) const;
        // Whether any cell of the list reads "?".
        bool holdsMark() const;
        // The row the user selected, -1 for none. Removing rows keeps it on
        // the same row, or -1 when that row is gone.
        qint64 selectedRow() const { return selected_; }
        void selectRow(qint64 row) { selected_ = row >= 0 && row < rowCount() ? row : -1; }

    private:
        qint64 columns_;
        std::vector<QStringList> rows_;
        qint64 selected_ = -1;
    };

    // What the preferences window shows of the settings and the scenario
    // tables, kept here so that the checks work without a window: the texts
    // of the five settings fields, the speed label, whether Save is enabled
    // and the four editable lists. The window shows this and writes the
    // user's typing back into it. The cell being edited is named by
    // listtab, listrow and listcol.
    struct PrefsWindowData {
        QString FieldTurn, FieldLvlch, FieldAhead, FieldAside, FieldSpeed;
        QString LabelSimSpeed;
        bool PushSaveEnabled = false;
        TextList ListboxAircraft{9};  // "#", type, three speeds, max altitude, ROC, ROD, MTOW
        TextList ListboxAD{5};        // "#", name, latitude, longitude, altitude
        TextList ListboxFlights{9};   // "#", flight, type, origin, destination, STD, FL, routing, blank
        TextList ListboxNavaids{4};   // "#", name, latitude, longitude

        // A pop-up menu: its rows, the selected row (-1 none) and the row the
        // user last chose, to which a pick of the separator "-" returns.
        struct Popup {
            QStringList rows;
            qint64 index = -1;
            qint64 previous = 0;
            QString text() const { return index >= 0 && index < rows.size() ? rows[index] : QString(); }
        };
        qint64 TabPrefs = 0;  // the tab shown, 0 "General" .. 8 "Restrictions"
        Popup PopupRules, PopupOrder, PopupScenarios;
        bool CheckUpdate = true;
        bool PushNewEnabled = false;
        bool PushDeleteEnabled = false;
        qint64 top = 0, left = 0;  // where the window stands on the screen

        // What the logic asks of the window: open the in-place editor on a
        // cell of the list of editTab (-1: nothing to open), give the focus
        // to a field (its name, empty: none), close the window. The window
        // carries a request out and clears it.
        qint64 editTab = -1, editRow = -1, editColumn = -1;
        QString focusField;
        bool closeRequested = false;
    };
    PrefsWindowData prefsWin;

    // Its logic works on prefsWin; the window class only shows that data and
    // hands every user action to one of these handlers.
    static constexpr qint64 kPrefsHeight = 370;
    static constexpr qint64 kPrefsWidth = 750;
    static constexpr qint64 kTabGeneral = 0;
    static constexpr qint64 kTabAsas = 1;
    static constexpr qint64 kTabScenarios = 2;
    static constexpr qint64 kTabAircraft = 3;
    static constexpr qint64 kTabAerodromes = 4;
    static constexpr qint64 kTabFlights = 5;
    static constexpr qint64 kTabNavaids = 6;
    static constexpr qint64 kTabEmergencies = 7;
    static constexpr qint64 kTabRestrictions = 8;
    enum class PrefsField { Turn, Lvlch, Ahead, Aside, Speed };
    enum class PrefsPopup { Scenarios, Rules, Order };
    // "FieldTurn" .. "FieldSpeed": the names that fld holds.
    static QString prefsFieldName(PrefsField field);
    // The speed and look-ahead checks held against a given other side: Save
    // holds the two values against each other that it is about to take.
    qint64 plausiPrefAhead(qint64 speed);
    qint64 plausiPrefSpeed(qint64 aheadMinutes);
    // The list of a tab (3 to 6), nullptr for the other tabs.
    TextList* prefsListOfTab(qint64 tab);
    // The cell check of the list of a tab; a tab without a list passes.
    bool prefsCheckCell(qint64 tab, qint64 row, qint64 column);

    // The lists hold table edits (typing, New, Delete) that Save has not
    // taken yet. They are kept, and shown again at the next opening, until
    // the scenario is started again (prefsListsEpoch differs from epoch).
    bool fListsEdited = false;
    qint64 prefsListsEpoch = -1;
    // fCellChange as it stood before the first of those edits: Reset, which
    // drops them, gives it back.
    bool fCellChangeBeforeListEdits = false;

    // Opening the window from the main window's Prefs button or the
    // Preferences command (which pause a run first): an open window keeps
    // what it shows and is only brought to the front; otherwise it is filled.
    void PrefsOpen();
    void PrefsPrep();
    bool PrefsCheck();
    void PrefsSave();
    void PrefsEvent_Open();
    void PrefsEvent_Moved(qint64 top, qint64 left);
    void PrefsEvent_Close();
    bool PrefsEvent_KeyDown(const QString& key, bool commandHeld);
    void PrefsPushCancel_Action();
    void PrefsPushSave_Action();
    // The File menu's Save: Save without the usage-log step.
    void PrefsMenuFileSave_Action();
    void PrefsPushReset_Action();
    void PrefsPushNew_Action();
    void PrefsPushDelete_Action();
    void PrefsTabPrefs_Change(qint64 tab);
    void PrefsField_GotFocus(PrefsField field);
    qint64 PrefsField_LostFocus(PrefsField field);
    void PrefsField_TextChange(PrefsField field, const QString& text);
    void PrefsPopup_Change(PrefsPopup which, qint64 index);
    void PrefsCheckUpdate_Action(bool checked);
    bool PrefsListbox_CellClick(qint64 tab, qint64 row, qint64 column);
    void PrefsListbox_CellGotFocus(qint64 tab, qint64 row, qint64 column);
    void PrefsListbox_CellTextChange(qint64 tab, qint64 row, qint64 column, const QString& text);
    void PrefsListbox_CellLostFocus(qint64 tab, qint64 row, qint64 column);
    // What the menu-enabling pass sets of the window: New, Delete, Save.
    void PrefsEnableButtons();

    // =====================================================================================
    // Menu bar and commands (src/ui/menu)
    // =====================================================================================
    // The Window menu's entries; the menu-enabling pass rewrites them. The
    // commands themselves call the methods above.
    Column<QString> wintab;

private:
    Platform& platform_;
    // Scratch of the cycle's steps, kept from one cycle to the next so that
    // a cycle allocates nothing once they have grown to the scenario: the
    // flights whose hot zones the pool builds, and what the pair loop knows
    // of each flight.
    std::vector<HotzoneJob> hotzoneJobs_;
    std::vector<conflict::PairFacts> pairFacts_;
    // The threads that build the hot zones while the calling one waits: made by
    // the first build that spreads over threads, kept while this object
    // lives, and ended first when it goes, before any table they worked on.
    std::unique_ptr<QThreadPool> hotzonePool_;
    QThreadPool& hotzonePool();
};

template <typename F>
void Corvane::guarded(F&& action) {
    try {
        action();
    } catch (const CorvaneError& error) {
        Event_UnhandledException(error);
    } catch (const std::bad_alloc&) {
        Event_UnhandledException(CorvaneError(ErrorKind::OutOfMemory, 0, QStringLiteral("memory exhausted")));
    } catch (const std::exception& error) {
        Event_UnhandledException(CorvaneError(ErrorKinds{}, 1, QString::fromLocal8Bit(error.what())));
    }
}

}  // namespace cvn
