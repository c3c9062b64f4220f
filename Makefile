# make run   installs what building and running need, builds the programs, and
#            runs tov on the bundled puzzle
# make test  installs what the tests need too, builds the programs with the
#            tests and benchmarks, and runs every test (also under
#            AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers)
# make deb   builds the Debian package build/tovarin_VERSION_ARCH.deb
# make pot   makes po/tovarin.pot from the sources and merges the catalogues
JOBS ?= $(shell nproc)
BUILD := build
ASAN := build-asan
FUZZ := build-fuzz
ARGS ?=
FUZZ_SECONDS ?= 20

# build/ serves both: every configure names whether the tests are in it.
CONFIGURE := cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps deps-test build build-tests asan fuzz test unit run bench install deb pot clean

all: build

deps:
	@scripts/install-deps.sh

deps-test:
	@scripts/install-deps.sh --test

build: deps
	$(CONFIGURE) -DTOV_TESTS=OFF -DTOV_BENCH=OFF >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

build-tests: deps-test
	$(CONFIGURE) -DTOV_TESTS=ON -DTOV_BENCH=ON >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

asan: deps-test
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DTOV_SANITIZE=ON -DTOV_TESTS=ON -DTOV_BENCH=OFF >/dev/null
	cmake --build $(ASAN) -j$(JOBS)

fuzz: deps-test
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOV_FUZZ=ON \
	  -DTOV_TESTS=OFF -DTOV_BENCH=OFF >/dev/null
	cmake --build $(FUZZ) -j$(JOBS) --target fuzz_targets
	scripts/run-fuzzers.sh $(FUZZ) $(FUZZ_SECONDS)

test: build-tests asan
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j$(JOBS)
	$(MAKE) fuzz

run: build
	scripts/run.sh $(BUILD) $(ARGS)

bench: build-tests
	scripts/run-benchmarks.sh $(BUILD)

install: build
	cmake --install $(BUILD) --prefix $(or $(PREFIX),/usr/local)

# The package is made with dpkg-dev's tools.
deb: build deps-test
	cd $(BUILD) && cpack -G DEB

pot:
	scripts/update-pot.sh

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ)
