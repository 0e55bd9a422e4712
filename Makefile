# make run   builds the program and starts it in the terminal, in run/
# make test  builds and runs every test, then the unit tests under the sanitizers
# make build only builds; make bench builds and runs the benchmarks
# make stress runs the shared-folder stress and kill tests for long
# make install builds the program alone (no tests) and installs it stripped,
#   with its man page, the manual and the bash, zsh and fish completions,
#   under PREFIX (default /usr/local), below DESTDIR when given;
#   make uninstall removes them again
# make deb   builds the Debian package in build-deb/ and checks it with lintian
#   (make test-deb also installs it into a staging root and runs it)
# Run as root on a fresh Debian machine, the targets first install the
# Debian packages they need.

PACKAGES := g++ cmake make pkg-config libncurses-dev googletest libgtest-dev \
            libgmock-dev libbenchmark-dev libcli11-dev man-db tmux ninja-build cups-daemon cups-client \
            libvterm-dev bash-completion zsh fish debhelper dpkg-dev lintian \
            libcairo2-dev libfontconfig-dev libfreetype-dev fonts-dejavu-core \
            poppler-utils libxml2-utils
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps configure build build-asan run test test-unit stress bench install uninstall deb test-deb clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	  else \
	    echo "Missing Debian packages:$$missing (run as root or install them)"; exit 1; \
	  fi; \
	fi

configure: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)

run: build
	mkdir -p run
	cp -u docs/QUORVANE.DOC run/QUORVANE.DOC
	cd run && ../build/quorvane

test: build build-asan
	cd build && ctest --output-on-failure -j $(JOBS) -LE e2e
	cd build && ctest --output-on-failure -L e2e
	cd build-asan && ctest --output-on-failure -j $(JOBS) -L unit

# Several programs on one folder for many rounds: saves, replaces, deletions,
# imports and kills at random moments (make test runs a short version).
stress: build
	cd build && QUORVANE_STRESS_ROUNDS=$${ROUNDS:-300} ./tests/cli_tests --gtest_filter='SharedFolderStress*'

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	cd build-bench && for b in bench/*_bench; do [ -x "$$b" ] && "./$$b"; done; \
	  for s in ../bench/*.sh; do [ -f "$$s" ] && bash "$$s" ./quorvane; done; true

install: configure
	cmake --build build -j $(JOBS) --target quorvane
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)" --strip

# What install puts below PREFIX (src/CMakeLists.txt).
INSTALLED := bin/quorvane share/man/man1/quorvane.1 share/doc/quorvane/QUORVANE.DOC \
             share/bash-completion/completions/quorvane share/zsh/site-functions/_quorvane \
             share/fish/vendor_completions.d/quorvane.fish

uninstall:
	cd "$(DESTDIR)$(PREFIX)" && rm -f $(INSTALLED)
	rmdir "$(DESTDIR)$(PREFIX)/share/doc/quorvane" 2>/dev/null || true

# The package is built from a copy of the tree, so that dpkg-buildpackage
# leaves its files in build-deb/ and not beside the tree.
deb: deps
	rm -rf build-deb && mkdir -p build-deb/quorvane
	tar --exclude='./build*' --exclude=./run --exclude=./.git -cf - . | tar -xf - -C build-deb/quorvane
	cd build-deb/quorvane && dpkg-buildpackage -b -us -uc
	lintian --fail-on error build-deb/quorvane_*.deb

test-deb: deb
	bash tests/package/deb_test.sh build-deb

clean:
	rm -rf build build-asan build-bench build-deb
