# make run   installs what is missing, builds, and runs tov on the bundled puzzle
# make test  installs what is missing, builds, and runs every test (also under
#            AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers)
# make deb   builds the Debian package build/tovarin_VERSION_ARCH.deb
# make pot   makes po/tovarin.pot from the sources and merges the catalogues
JOBS ?= $(shell nproc)
BUILD := build
ASAN := build-asan
FUZZ := build-fuzz
ARGS ?=
FUZZ_SECONDS ?= 20

.PHONY: all deps build asan fuzz test unit run bench install deb pot clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

asan: deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DTOV_SANITIZE=ON -DTOV_BENCH=OFF >/dev/null
	cmake --build $(ASAN) -j$(JOBS)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOV_FUZZ=ON \
	  -DTOV_TESTS=OFF -DTOV_BENCH=OFF >/dev/null
	cmake --build $(FUZZ) -j$(JOBS) --target fuzz_targets
	scripts/run-fuzzers.sh $(FUZZ) $(FUZZ_SECONDS)

test: build asan
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cd $(ASAN) && ctest --output-on-failure -j$(JOBS)
	$(MAKE) fuzz

run: build
	scripts/run.sh $(BUILD) $(ARGS)

bench: build
	scripts/run-benchmarks.sh $(BUILD)

install: build
	cmake --install $(BUILD) --prefix $(or $(PREFIX),/usr/local)

deb: build
	cd $(BUILD) && cpack -G DEB

pot:
	scripts/update-pot.sh

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ)
