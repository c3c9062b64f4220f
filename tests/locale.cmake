# Read by ctest before it runs the tests: every test sees the programs' own
# texts whatever the caller's locale asks for. A test of another language
# sets its variables itself.
unset(ENV{LANGUAGE})
unset(ENV{LC_ALL})
set(ENV{LC_MESSAGES} C.UTF-8)
