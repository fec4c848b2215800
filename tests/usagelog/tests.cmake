# The usage-log tests drive the log that talks to a server, and look at the
# test server's tables through the client library themselves.
target_link_libraries(test_usagelog PRIVATE corvane_usagelog PkgConfig::MARIADB)
