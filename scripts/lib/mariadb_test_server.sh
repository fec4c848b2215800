#!/usr/bin/env bash
# A throw-away MariaDB server for the usage-log tests.
#
# Source this file, then:
#   mariadb_test_server_start     # initialises, starts and fills the server, exports its settings
#   trap mariadb_test_server_stop EXIT
#
# The server runs as the current user (root included) from a private temporary
# folder, listens on 127.0.0.1 on a free port and on a socket inside that
# folder. The program reaches it with a least-privilege account, whose
# settings are exported as CORVANE_TEST_LOG_*; the usage-log tests pass them
# on as the program's CORVANE_LOG_* settings. The tests administer the server
# as root through the socket (CORVANE_TEST_DB_ADMIN_SOCKET), which only the
# current user can reach.

CVN_DB_DIR=""
CVN_DB_PID=""

_cvn_db_tool() {
  local name=$1 dir
  if command -v "$name" >/dev/null 2>&1; then
    command -v "$name"
    return 0
  fi
  for dir in /usr/sbin /usr/bin /usr/local/sbin /usr/local/bin; do
    if [ -x "$dir/$name" ]; then
      echo "$dir/$name"
      return 0
    fi
  done
  echo "mariadb_test_server: $name not found (is mariadb-server installed?)" >&2
  return 1
}

_cvn_db_secret() { head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n'; }

_cvn_db_port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# Runs SQL as the server's root account through the private socket.
_cvn_db_admin() { "$CVN_DB_CLIENT" --no-defaults --socket="$CVN_DB_DIR/mysqld.sock" -uroot "$@"; }

# A CA, a server certificate for 127.0.0.1 signed by it, and a second CA that
# signed nothing (a client that trusts only it must refuse the server).
_cvn_db_make_tls() {
  local tls="$CVN_DB_DIR/tls"
  command -v openssl >/dev/null 2>&1 || return 1
  mkdir -p "$tls" || return 1
  (
    cd "$tls" || exit 1
    local ec=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
    openssl req -x509 "${ec[@]}" -days 2 -subj "/CN=Corvane test CA" -keyout ca.key -out ca.pem &&
      openssl req -x509 "${ec[@]}" -days 2 -subj "/CN=Corvane other CA" -keyout other-ca.key -out other-ca.pem &&
      openssl req "${ec[@]}" -subj "/CN=127.0.0.1" -keyout server.key -out server.csr &&
      printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' >server.ext &&
      openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 \
        -extfile server.ext -out server.pem
  ) >"$CVN_DB_DIR/tls.log" 2>&1
}

_cvn_db_wait_ready() {
  local i
  for i in $(seq 1 120); do
    kill -0 "$CVN_DB_PID" 2>/dev/null || return 1
    if _cvn_db_admin -e "SELECT 1" >/dev/null 2>&1; then return 0; fi
    sleep 0.5
  done
  return 1
}

mariadb_test_server_start() {
  local mariadbd install_db me attempt port tls_args=() with_tls=0
  mariadbd=$(_cvn_db_tool mariadbd) || return 1
  install_db=$(_cvn_db_tool mariadb-install-db) || return 1
  CVN_DB_CLIENT=$(_cvn_db_tool mariadb) || return 1
  me=$(id -un)

  # A socket path may be about 100 characters long at most.
  local parent="${TMPDIR:-/tmp}"
  [ ${#parent} -le 60 ] || parent=/tmp
  CVN_DB_DIR=$(mktemp -d "$parent/corvane-db.XXXXXX") || return 1
  chmod 700 "$CVN_DB_DIR"

  if ! "$install_db" --no-defaults --datadir="$CVN_DB_DIR/data" --user="$me" \
    --auth-root-authentication-method=normal --skip-test-db >"$CVN_DB_DIR/install.log" 2>&1; then
    echo "mariadb_test_server: initialising the data folder failed:" >&2
    cat "$CVN_DB_DIR/install.log" >&2
    return 1
  fi

  if _cvn_db_make_tls; then
    with_tls=1
    tls_args=(--ssl-ca="$CVN_DB_DIR/tls/ca.pem" --ssl-cert="$CVN_DB_DIR/tls/server.pem"
      --ssl-key="$CVN_DB_DIR/tls/server.key")
  else
    echo "mariadb_test_server: no openssl, the TLS tests will be skipped" >&2
  fi

  for attempt in $(seq 1 20); do
    port=$((20000 + RANDOM % 40000))
    _cvn_db_port_in_use "$port" && continue
    "$mariadbd" --no-defaults --user="$me" --datadir="$CVN_DB_DIR/data" \
      --socket="$CVN_DB_DIR/mysqld.sock" --port="$port" --bind-address=127.0.0.1 --skip-name-resolve \
      --pid-file="$CVN_DB_DIR/mysqld.pid" --log-error="$CVN_DB_DIR/error.log" --tmpdir="$CVN_DB_DIR" \
      --skip-log-bin --innodb-buffer-pool-size=16M --max-connections=50 "${tls_args[@]}" \
      >/dev/null 2>&1 &
    CVN_DB_PID=$!
    if _cvn_db_wait_ready; then break; fi
    # Most likely another program took the port in the meantime: try another.
    kill "$CVN_DB_PID" 2>/dev/null || true
    wait "$CVN_DB_PID" 2>/dev/null || true
    CVN_DB_PID=""
  done
  if [ -z "$CVN_DB_PID" ]; then
    echo "mariadb_test_server: the server did not start:" >&2
    tail -n 30 "$CVN_DB_DIR/error.log" >&2 2>/dev/null
    return 1
  fi

  local password tls_password
  password=$(_cvn_db_secret)
  tls_password=$(_cvn_db_secret)
  # Root only through the private socket; the program's accounts may do
  # exactly what the usage log needs and nothing more.
  _cvn_db_admin -N -e "SELECT CONCAT('DROP USER ', QUOTE(User), '@', QUOTE(Host), ';')
                         FROM mysql.user WHERE User = 'root' AND Host <> 'localhost'" |
    _cvn_db_admin || return 1
  _cvn_db_admin <<SQL || return 1
CREATE DATABASE corvane_log CHARACTER SET utf8mb4;
CREATE TABLE corvane_log.ProgTable (
  ProgName VARCHAR(40) NOT NULL PRIMARY KEY,
  ProgVers VARCHAR(20) NOT NULL DEFAULT '',
  ProgHits INT NOT NULL DEFAULT 0
) ENGINE=InnoDB;
CREATE TABLE corvane_log.LogTable (
  LogId INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  LogProg VARCHAR(40),
  LogUser VARCHAR(100),
  LogOS VARCHAR(200),
  LogDateTime DATETIME,
  Log VARCHAR(3),
  logData VARCHAR(2000)
) ENGINE=InnoDB;
INSERT INTO corvane_log.ProgTable VALUES ('Corvane', '2024/1', 0);
CREATE USER 'corvane_log'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT SELECT, UPDATE ON corvane_log.ProgTable TO 'corvane_log'@'127.0.0.1';
GRANT INSERT ON corvane_log.LogTable TO 'corvane_log'@'127.0.0.1';
SQL
  if [ "$with_tls" = 1 ]; then
    _cvn_db_admin <<SQL || return 1
CREATE USER 'corvane_tls'@'127.0.0.1' IDENTIFIED BY '$tls_password' REQUIRE SSL;
GRANT SELECT, UPDATE ON corvane_log.ProgTable TO 'corvane_tls'@'127.0.0.1';
GRANT INSERT ON corvane_log.LogTable TO 'corvane_tls'@'127.0.0.1';
SQL
    export CORVANE_TEST_DB_TLS_CA="$CVN_DB_DIR/tls/ca.pem"
    export CORVANE_TEST_DB_TLS_OTHER_CA="$CVN_DB_DIR/tls/other-ca.pem"
    export CORVANE_TEST_DB_TLS_USER=corvane_tls
    export CORVANE_TEST_DB_TLS_PASSWORD="$tls_password"
  fi

  # Only the usage-log tests hand these to the program (as its CORVANE_LOG_*
  # settings): every other test keeps running without a log server.
  export CORVANE_TEST_LOG_HOST=127.0.0.1
  export CORVANE_TEST_LOG_PORT="$port"
  export CORVANE_TEST_LOG_DATABASE=corvane_log
  export CORVANE_TEST_LOG_USER=corvane_log
  export CORVANE_TEST_LOG_PASSWORD="$password"
  export CORVANE_TEST_DB_ADMIN_SOCKET="$CVN_DB_DIR/mysqld.sock"
  echo "MariaDB test server running on 127.0.0.1:$port (pid $CVN_DB_PID)"
}

mariadb_test_server_stop() {
  if [ -n "$CVN_DB_PID" ]; then
    kill "$CVN_DB_PID" 2>/dev/null || true
    local i
    for i in $(seq 1 60); do
      kill -0 "$CVN_DB_PID" 2>/dev/null || break
      sleep 0.5
    done
    kill -9 "$CVN_DB_PID" 2>/dev/null || true
    wait "$CVN_DB_PID" 2>/dev/null || true
    CVN_DB_PID=""
  fi
  if [ -n "$CVN_DB_DIR" ]; then
    rm -rf "$CVN_DB_DIR" || true
    CVN_DB_DIR=""
  fi
}
