# Run by the wall tests with cmake -P: applies the logic's link check to the
# libraries in LINKS (separated by "|").
include(${WALL})
string(REPLACE "|" ";" links "${LINKS}")
corvane_check_logic_links(corvane_logic "${links}")
